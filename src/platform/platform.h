// The one seam between the game and the machine: display, pointer, keyboard, waiting, clock,
// random source, tone device and the end of the process. Five backends implement it (terminal,
// SDL2 window, browser, scripted for tests, null: the one to copy); each program links exactly one of
// them, and each passes the seam check (tests/platform/conformance/seam_check.h). Unless a comment says
// otherwise, every function is called from the game thread only and returns without blocking.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// --- Display ------------------------------------------------------------------------------
// Takes over the display in 80x25 colour text mode. Called once, before the first image.
void displayOpen();
// The window draws the picture as large as fits, sharp; with `wholeMultiples` by whole multiples
// alone, every picture pixel a square. Called before displayOpen; the other displays ignore it.
void displayWholeMultiples(bool wholeMultiples);

// Whether the display has room for text beside the screen: the browser's page, under its canvas.
bool pageTextShown();
// Puts `text` there in place of what was there (the player's record, as a JSON array of blocks that
// the page lays out to its width); the other displays have no such room.
// With `inView` the display brings it into view (a game has just ended), else it waits behind a link.
void showPageText(const std::string& text, bool inView);

// --- Pointer (the mouse, in the 640x200 pixel space: 8x8 pixels per cell) -----------------
// Positions are those of a text-mode driver: the top-left pixel of the cell, x = 8 (column - 1),
// y = 8 (row - 1).
// Number of buttons of the pointing device, or 0 when there is none. Called once, at setup.
int pointerDetect();
// Whether the pointer is drawn. The display draws it; it never enters video memory.
void pointerSetVisible(bool visible);
struct PointerState {
    int buttons = 0;  // bit 0 left, bit 1 right, bit 2 middle: set while held
    int x = 0;        // 0..639
    int y = 0;        // 0..199
};
// The pointer as of the input received so far.
PointerState pointerRead();
// Releases of `button` (0 left, 1 right, 2 middle) since the last call, with the last one's place.
struct ReleaseReport {
    int buttons = 0;  // current mask
    int count = 0;
    int x = 0;
    int y = 0;
};
ReleaseReport pointerReadReleases(int button);
// Whether the last press of a button came from a touch screen (a finger is wider than a cell: the
// game takes a tap beside an element for that element).
bool pointerTouched();
void pointerWarp(int x, int y);
// Where a driver's reset puts the pointer: the top-left pixel of cell (13, 41).
constexpr int kPointerHomeX = 320, kPointerHomeY = 96;
// Moves only the drawn pointer (the arrow keys do): the mouse stays where it is, and its next move
// takes the pointer back.
void pointerPlace(int x, int y);

// Where a backend clicks for the player who asks to quit (Ctrl+C, closing the window): a cell of
// the game's QUIT button, so that the game's own quit path runs, with its question.
constexpr int kQuitClickRow = 13;
constexpr int kQuitClickColumn = 70;

// --- Keyboard -----------------------------------------------------------------------------
// The next keystroke without waiting: "" none, one byte, or "\0" and a PC scan code (the keys
// the game knows by name are in platform/keystrokes.h).
std::string keyPoll();
// Whether the player has a keyboard to play with: false when there is no terminal to read keys
// from. Called once, at setup, when there is no pointing device.
bool keyboardPresent();

// --- The player's name --------------------------------------------------------------------
// The player types into a field of `width` cells from (row, column) (1-based), or into none when
// `width` is 0. A front end with an on-screen keyboard opens it when that field is tapped.
void textFieldAt(int row, int column, int width);

// --- Waiting ------------------------------------------------------------------------------
// Shows video memory (only what changed since the last refresh), then blocks until input
// arrives, wake() is called or `timeoutMs` have passed; the input is then taken in, so that
// pointerRead and keyPoll report it. This is the only place the game thread sleeps.
void waitForInput(int timeoutMs);
// Any thread: ends the game thread's current waitForInput early, or the next one at once when it
// comes before it (a wake is never lost).
void wake();
// The player's display has gone (the terminal hung up) or the program was told to stop: the game
// saves an unfinished game without asking and ends. From then on waitForInput no longer blocks.
bool hangUpRequested();
// The player has gone from the display without ending the game (the browser's page hidden, frozen or
// left, which may then be closed or discarded without another word): true from then until the
// player's next press or key. Meanwhile the game keeps an unfinished game as a hang-up saves it.
bool playerAway();

// --- Files brought by the front end ---------------------------------------------------------
// Whether the front end is still bringing the game directory's file `name` (the page fetches the
// coach's table after its first screen): the game then says it is on its way, not missing.
bool fileArriving(const char* name);

// --- Clock, calendar, random source -------------------------------------------------------
double secondsSinceMidnight();   // local time, with its fraction
double monotonicSeconds();       // never goes back, not even at midnight
struct Date {
    int year = 0;
    int month = 0;  // 1..12
    int day = 0;    // 1..31
};
Date today();
void randomSeed(double seed);
double randomUniform();          // uniform in [0, 1)

// --- Tone device --------------------------------------------------------------------------
// Readies the square-wave voice, once, when the first sound is queued (so after the display is
// taken over, and nothing an audio library prints can reach the terminal's first screen). The music
// queue (platform/music_queue.h) holds the entries; the device pulls them on its own thread (silently and
// in real time when there is no audio device) and calls wake() whenever the queue becomes empty.
// Neither call waits for the audio device: it is opened on a thread of its own at the first kick,
// and closed again soon after the queue has emptied, so that an idle game wakes no audio thread.
void toneDeviceOpen();
// Entries were appended to the queue: start playing when idle.
void toneDeviceKick();

// --- The end ------------------------------------------------------------------------------
// While `atOnce` (the setup screen, where there is nothing to save), Ctrl+C and closing the window
// end the program at once with status 0, showing nothing more, instead of clicking QUIT
// (platform/quit_click.h). A Ctrl+C that came while `atOnce` is not held over to the board. The page
// has nothing to do: closing it ends the game where it stands.
void closeEndsAtOnce(bool atOnce);
// Restores the machine and ends the process with `status`. `lastLine` is the line the game
// printed last ("Thank you for playing VOR."), shown again once the display is handed back;
// empty when there is none: nothing more is shown, except that a screen that was never shown on a
// terminal (setup without a mouse and without a terminal) is written out as text, and stays.
// With a status other than 0 the line is a diagnostic and goes to standard error.
[[noreturn]] void endProcess(int status, const std::string& lastLine);

}  // namespace platform
