// The X server going away: the game saves and ends as on a hang-up, instead of Xlib ending the
// process at once.
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <atomic>

#include "platform/sdl/sdl_window.h"

namespace sdlwindow {
namespace {

std::atomic<bool> lost{false};

// Xlib calls both when a connection breaks, the first for any connection, the second for the
// window's; by default each ends the process. Returning from both marks the connection dead and
// lets the program go on, so that the game's next wait sees the stop.
int onIoError(Display*) {
    lost = true;
    requestStop();
    return 0;
}

void onConnectionLost(Display* display, void*) { onIoError(display); }

}  // namespace

void watchForLostDisplay() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!win().window || !SDL_GetWindowWMInfo(win().window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    XSetIOErrorHandler(onIoError);
    XSetIOErrorExitHandler(info.info.x11.display, onConnectionLost, nullptr);
}

bool displayLost() { return lost; }

}  // namespace sdlwindow
