// The window's probes for tests and benchmarks: each presented frame written to a file
// (VOR_SDL_FRAME_DUMP) and a line for each frame and press (VOR_SDL_TRACE).
#pragma once

#include "platform/sdl/sdl_window.h"

namespace sdlwindow {

// Sets the window's dump path and trace file from the environment. Only the probe build of the
// window (vor-sdl-probe, which the tests and benchmarks run) has the probes; the program that ships,
// vor-sdl, links window_probes_off.cpp, whose version leaves both off.
void openProbes(Window& w);

}  // namespace sdlwindow
