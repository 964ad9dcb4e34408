// The probe build's window probes: the frame dump and the trace, asked for in the environment.
#include "platform/sdl/window_probes.h"

#include <cstdlib>

namespace sdlwindow {

void openProbes(Window& w) {
    w.dumpPath = std::getenv("VOR_SDL_FRAME_DUMP");
    if (const char* trace = std::getenv("VOR_SDL_TRACE")) w.trace = std::fopen(trace, "a");
}

}  // namespace sdlwindow
