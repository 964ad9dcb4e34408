// The X server going away: the game saves and ends as on a hang-up, instead of Xlib ending the
// process at once.
//
// The escape out of the wait is the program's one non-local jump, an exception to its rule that
// every procedure returns to its caller. During the wait SDL is inside Xlib, where a return from the
// handler could still end the process (below), and Xlib lets an I/O error handler leave by a jump.
// The siglongjmp skips the frames between waitForInput's sigsetjmp and the handler (SDL's and
// Xlib's, waitForEvents', and those of refresh or takeEvent when they were asking the server)
// without running their destructors: what they held on the heap is not freed, and the connection is
// never used again (displayLost), so the game goes on only to its next wait, which saves and ends.
// Nowhere else may a wait be left this way.
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <setjmp.h>

#include "platform/sdl/sdl_window.h"

namespace sdlwindow {
namespace {

// For the program: whether the server has gone, and the way out of the wait while it is armed.
struct LostDisplay {
    std::atomic<bool> lost{false};
    sigjmp_buf escape;
    std::atomic<bool> escapeArmed{false};
    std::atomic<pthread_t> waiting{};  // the thread whose wait the escape leaves (another thread's error reads it)
};
LostDisplay lostDisplay;

// Xlib calls both when a connection breaks, the first for any connection, the second for the
// window's; by default each ends the process. SDL keeps a second connection of its own, whose end
// would still end it: so while the game waits (where SDL talks to the server) the wait is left at
// once, as Xlib allows; elsewhere returning from both marks the connection dead and goes on. Either
// way the game's next wait sees the stop.
// The stop is told by `lost` alone (hangUpRequested reads it), since this may run on a thread of
// SDL's (its audio thread's wake-up asks the server too), where the signal flags may not be written.
int onIoError(Display*) {
    lostDisplay.lost = true;
    platform::wake();
    if (!pthread_equal(pthread_self(), lostDisplay.waiting)) {
        for (;;) pause();  // another thread's connection: held here until the game thread ends the program
    }
    if (lostDisplay.escapeArmed) {
        lostDisplay.escapeArmed = false;
        siglongjmp(lostDisplay.escape, 1);
    }
    return 0;
}

void onConnectionLost(Display* display, void*) { onIoError(display); }

}  // namespace

void watchForLostDisplay() {
    lostDisplay.waiting = pthread_self();
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!win().window || !SDL_GetWindowWMInfo(win().window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    XSetIOErrorHandler(onIoError);
    XSetIOErrorExitHandler(info.info.x11.display, onConnectionLost, nullptr);
}

bool displayLost() { return lostDisplay.lost; }

sigjmp_buf& lostDisplayEscape() { return lostDisplay.escape; }
void armLostDisplayEscape(bool armed) {
    lostDisplay.waiting = pthread_self();
    lostDisplay.escapeArmed = armed;
}

}  // namespace sdlwindow
