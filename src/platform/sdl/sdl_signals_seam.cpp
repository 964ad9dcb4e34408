// Signals to the window program: SIGTERM, SIGHUP and SIGQUIT save and end, Ctrl+C clicks QUIT.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include "platform/host/quiet_thread.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_window.h"

namespace sdlwindow {
namespace {

volatile sig_atomic_t stopSignalled = 0;
volatile sig_atomic_t interruptSignalled = 0;
// For the program: the pipe by which the handler wakes the watcher.
struct SignalPipe {
    int fds[2] = {-1, -1};
};
SignalPipe signalPipe;

// Only sets a flag and nudges the watcher: a second signal never interrupts a save.
void onSignal(int number) {
    int saved = errno;
    if (number == SIGINT) {
        interruptSignalled = 1;
    } else {
        stopSignalled = 1;
    }
    ssize_t ignored = write(signalPipe.fds[1], "s", 1);
    (void)ignored;
    errno = saved;
}

// SDL's event queue may not be touched from a signal handler; this thread wakes the game instead.
// It blocks in read for the life of the process; the pipe's write end is never closed, so an end of
// file or an error other than EINTR would mean the pipe is gone, and the thread ends.
void watchSignals() {
    char byte;
    for (;;) {
        ssize_t got = read(signalPipe.fds[0], &byte, 1);
        if (got > 0) {
            platform::wake();
        } else if (got == 0 || errno != EINTR) {
            return;
        }
    }
}

}  // namespace

void installStopSignals() {
    if (signalPipe.fds[0] >= 0 || pipe2(signalPipe.fds, O_CLOEXEC) != 0) return;
    struct sigaction action {};
    action.sa_handler = onSignal;
    action.sa_flags = SA_RESTART;
    sigfillset(&action.sa_mask);
    for (int number : {SIGHUP, SIGTERM, SIGQUIT, SIGINT}) sigaction(number, &action, nullptr);
    host::startWithoutSignals(watchSignals).detach();  // the handler runs on the game thread
}

void requestStop() {
    stopSignalled = 1;
    platform::wake();
}

bool takeInterrupt() {
    if (!interruptSignalled) return false;
    interruptSignalled = 0;
    return true;
}

}  // namespace sdlwindow

namespace platform {

bool hangUpRequested() { return sdlwindow::stopSignalled != 0 || sdlwindow::displayLost(); }

}  // namespace platform
