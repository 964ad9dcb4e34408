// The page's side of the web backend (web_library.js): drawing, events, waiting, tones, the end.
#pragma once

#include <cstdint>

extern "C" {

// The page is handed the game's 4000 bytes of visible video memory, to show them to tests.
void vor_page_open(const uint8_t* video);
// Hands over a rectangle of the 640x400 picture (0xRRGGBB pixels, 640 a row), which the page keeps
// for its tests.
void vor_page_draw(const uint32_t* pixels, int x, int y, int width, int height);
// The canvas's size in device pixels, into size[0] and size[1].
void vor_page_canvas_size(int* size);
// Puts the canvas pixels (RGBA bytes) of columns [x, x + width) of the `rows` whole canvas rows from
// row y, which `band` holds, onto the canvas.
void vor_page_present(const uint32_t* band, int y, int rows, int x, int width);
// Called by the page when it has sized the canvas anew: the picture is drawn into it whole.
void vor_page_canvas_resized();
// Blocks (the page runs on) until an event is queued or `ms` pass (for ever when negative); `gameMs`
// is what is left of the game's own wait, which a blink cuts short (negative: no end).
void vor_page_wait(int ms, int gameMs);
// Queues a wake-up event behind those queued (each call one more).
void vor_page_wake();
// Takes the oldest queued event into fields[0..3] (kind, then its values); false when none.
bool vor_page_next_event(int* fields);
// The player types into the field of `width` cells from (row, column), or into none (width 0);
// the field's characters are every second byte of video memory from `offset` (platform::cellOffset).
void vor_page_text_field(int row, int column, int width, int offset);
// The picture by whole multiples alone, or as large as fits.
void vor_page_whole_multiples(bool whole);
// The game has ended with `status`: the page shows `lastLine` (may be empty) and a button to play again.
void vor_page_end(int status, const char* lastLine);
void vor_page_text(const char* text, bool inView);  // UTF-8, brought into view or behind its link
// Whether the page is still fetching the game directory's file `name`.
bool vor_page_arriving(const char* name);

// The page's mirror for assistive technology shows the description in `json` (web/spoken_json.h).
void vor_page_speak(const char* json);

// Tones: whether the samples handed over last are still playing, so that new ones follow
// them without a gap; then samples at `rate` with the sample offsets where their entries end.
bool vor_page_tone_continues();
void vor_page_tone_play(const float* samples, int count, const int* ends, int endCount, int rate);
// Entries heard to their end since the last call.
int vor_page_tone_heard();
}

namespace web {

// The kinds of queued events and their values.
enum EventKind {
    kMove = 1,     // x, y in the 640x400 picture, 1 when a finger moved
    kPress = 2,    // button (0 left, 1 middle, 2 right as the page numbers them), x, y
    kRelease = 3,  // the same
    kKey = 4,      // USB usage code of the key, control held
    kText = 5,     // a Unicode character typed
    kWake = 6,     // vor_page_wake
    kTouch = 7,    // a finger's press: as kPress, with the left button
    kAway = 8,     // the page hidden, frozen or left: the player is away until the next press or key
};

}  // namespace web
