// The browser's state, shared by the display and input halves of the web backend's seam.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "platform/pixels/raster.h"

namespace web {

struct Page {
    bool open = false;
    pixels::Cp437Glyphs glyphs;
    std::unique_ptr<pixels::Raster> raster;
    // The pointer as the game sees it.
    bool visible = false;
    int buttons = 0, x = 0, y = 0;
    bool touch = false;  // the last press came from a finger
    int releases[3] = {}, releaseX[3] = {}, releaseY[3] = {};
    std::deque<std::string> keys;
};

Page& page();
// Takes in every queued event; true when one of them is news for the game (a button or a key).
bool takeEvents();
// Frees the music queue's entries heard to their end since the last call (each wakes the game).
void takeHeardTones();

}  // namespace web
