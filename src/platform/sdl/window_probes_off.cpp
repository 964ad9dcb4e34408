// The shipped window's probes: none, whatever the environment says.
#include "platform/sdl/window_probes.h"

namespace sdlwindow {

void openProbes(Window&) {}

}  // namespace sdlwindow
