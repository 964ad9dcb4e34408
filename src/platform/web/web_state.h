// The browser's state, shared by the display and input halves of the web backend's seam.
#pragma once

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/pixels/raster.h"
#include "platform/pointer_model.h"
#include "platform/sdl/picture_scale.h"

namespace web {

struct Page {
    bool open = false;
    pixels::Cp437Glyphs glyphs;
    std::unique_ptr<pixels::Raster> raster;
    // The canvas as the page has sized it, in device pixels, the picture filling it; its pixels are
    // handed over a band of rows at a time, as the canvas wants them (RGBA bytes).
    sdl::Placement canvas{0, 0, 0, 0};
    std::vector<uint32_t> band;
    // The pointer as the game sees it.
    bool visible = false;
    platform::PointerModel pointer;
    bool touch = false;  // the last press came from a finger
    bool fingerLifted = false;  // ...and was let go: no pointer drawn until the mouse or the game moves it
    bool away = false;   // the page was hidden, and no press or key has come since
    std::deque<std::string> keys;
    // The event a wait's take-in stopped before (platform/input_order.h), taken in first by the next.
    bool eventLeft = false;
    std::array<int, 4> leftEvent{};
};

Page& page();
// Takes in the queued events as far as one wait takes them in; true when one of them is news for the
// game (a button or a key).
bool takeEvents();
// Frees the music queue's entries heard to their end since the last call (each wakes the game).
void takeHeardTones();

}  // namespace web
