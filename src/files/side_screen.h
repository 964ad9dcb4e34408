// Side screens over the board (masters screen, help pages): the board goes to LASTSCRN.IMG while
// they are up and comes back from it byte for byte.
#pragma once

#include <cstdint>

#include "core/error_policy.h"

// Saves the board to LASTSCRN.IMG and loads `image` over it; failures take the way of `operation`.
void openSideScreen(const char* image, Operation operation);
// Loads another image while the side screen is up (the next help page).
void loadSideImage(const char* image, Operation operation);
// Loads LASTSCRN.IMG back (or the board held in memory, when that cannot be done) and deletes it.
void closeSideScreen();

// The board's video memory while a side screen hides it, else nullptr.
const uint8_t* boardBehindSideScreen();

// Program start: no side screen up (tests start each run with it).
void resetSideScreen();
