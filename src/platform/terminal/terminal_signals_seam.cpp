// The terminal program's machine below the display: signals, the terminal's modes taken and handed
// back, and Ctrl+Z: the terminal handed back before the process stops, taken again when it goes on.
#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include "platform/host/quiet_stderr.h"
#include "platform/terminal/terminal_machine.h"
#include "platform/terminal/terminal_text.h"

namespace platform::terminalmachine {

using terminal::kHandBack;
using terminal::kTakeOver;
using terminal::lengthOf;

volatile sig_atomic_t taken = 0;
volatile sig_atomic_t resized = 0;
volatile sig_atomic_t hangUpSignalled = 0;
volatile sig_atomic_t quitSignalled = 0;
volatile sig_atomic_t suspendSignalled = 0;
TerminalMachine machine;

namespace {

volatile sig_atomic_t continued = 0;        // SIGCONT: take the terminal again and redraw it all

}  // namespace

// Nothing here waits for a terminal that does not read: the hand-back is written without blocking,
// and unread input is discarded instead of waiting for output to drain. From the background (a stop
// from outside, then the shell's kill) it is done all the same, never stopped by SIGTTOU.
void restoreTerminal() {
    if (!taken) return;
    taken = 0;
    struct sigaction ignore {}, before {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGTTOU, &ignore, &before);
    ssize_t ignored = write(STDOUT_FILENO, kHandBack, lengthOf(kHandBack));
    (void)ignored;
    tcflush(STDIN_FILENO, TCIFLUSH);
    tcsetattr(STDIN_FILENO, TCSANOW, &machine.original);
    sigaction(SIGTTOU, &before, nullptr);
    if (machine.originalStatusFlags >= 0) fcntl(STDOUT_FILENO, F_SETFL, machine.originalStatusFlags);
    host::restoreStderr();
}

namespace {

void onFatalSignal(int signal) {
    restoreTerminal();
    raise(signal);  // the handler was reset: on return the signal ends the process as usual
}

// The game ends these itself at its next wait for the player, so it can save first; a second signal
// only sets the flag again and never interrupts the save.
void onStop(int signal) {
    int saved = errno;
    if (signal == SIGINT) {
        quitSignalled = 1;
    } else {
        hangUpSignalled = 1;
    }
    ssize_t ignored = write(machine.wakePipe[1], "s", 1);
    (void)ignored;
    errno = saved;
}

void onSuspendOrContinue(int signal) {
    int saved = errno;
    if (signal == SIGTSTP) {
        suspendSignalled = 1;
    } else {
        continued = 1;
    }
    ssize_t ignored = write(machine.wakePipe[1], "z", 1);
    (void)ignored;
    errno = saved;
}

void onResize(int) {
    int saved = errno;
    resized = 1;
    ssize_t ignored = write(machine.wakePipe[1], "r", 1);
    (void)ignored;
    errno = saved;
}

}  // namespace

void installSignals() {
    stack_t stack{};
    stack.ss_sp = machine.signalStack;
    stack.ss_size = sizeof machine.signalStack;
    sigaltstack(&stack, nullptr);
    struct sigaction fatal {};
    fatal.sa_handler = onFatalSignal;
    fatal.sa_flags = SA_RESETHAND | SA_ONSTACK;
    sigemptyset(&fatal.sa_mask);
    for (int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) {
        sigaction(signal, &fatal, nullptr);
    }
    struct sigaction stop {};
    stop.sa_handler = onStop;
    stop.sa_flags = SA_RESTART;
    sigfillset(&stop.sa_mask);
    // SIGQUIT from outside (Ctrl+\ is off) is a request to stop like SIGTERM.
    for (int signal : {SIGHUP, SIGTERM, SIGQUIT, SIGINT}) {
        sigaction(signal, &stop, nullptr);
    }
    signal(SIGPIPE, SIG_IGN);
    struct sigaction resize {};
    resize.sa_handler = onResize;
    resize.sa_flags = SA_RESTART;
    sigemptyset(&resize.sa_mask);
    sigaction(SIGWINCH, &resize, nullptr);
    struct sigaction suspend {};
    suspend.sa_handler = onSuspendOrContinue;
    suspend.sa_flags = SA_RESTART;
    sigfillset(&suspend.sa_mask);
    for (int signal : {SIGTSTP, SIGCONT}) sigaction(signal, &suspend, nullptr);
}

namespace {

// Raw keys and mouse bytes, no echo, no output processing; Ctrl-C still interrupts and Ctrl-Z still
// suspends (the game hands the terminal back first), while Ctrl-\ is off, since a dumped game would
// leave the terminal in its modes.
void enterRawMode() {
    termios raw = machine.original;
    raw.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR | ISTRIP | BRKINT | PARMRK);
    raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | IEXTEN);
    raw.c_cflag |= CS8;
    raw.c_cc[VMIN] = 0;
    raw.c_cc[VTIME] = 0;
    raw.c_cc[VQUIT] = _POSIX_VDISABLE;
    tcsetattr(STDIN_FILENO, TCSANOW, &raw);
}

void makeOutputNonBlocking() {
    machine.originalStatusFlags = fcntl(STDOUT_FILENO, F_GETFL);
    if (machine.originalStatusFlags >= 0) fcntl(STDOUT_FILENO, F_SETFL, machine.originalStatusFlags | O_NONBLOCK);
}



// Until the game is the terminal's foreground again, stopped as a job that wants the terminal is;
// false when a stop is asked for meanwhile, or when nobody can bring it back (the terminal is gone,
// or the stop did not stop it: a group whose shell has ended), which is then a hang-up.
bool waitForTheForeground() {
    for (;;) {
        if (hangUpSignalled) return false;
        pid_t foreground = tcgetpgrp(STDIN_FILENO);
        if (foreground == getpgrp()) {
            continued = 0;  // taken below, once
            return true;
        }
        if (foreground < 0) break;
        continued = 0;
        raise(SIGTTOU);  // stopped here until SIGCONT
        if (!continued) break;
    }
    hangUpSignalled = 1;
    return false;
}

// Ctrl+Z or SIGTSTP: the terminal handed back as at the end, and the process stopped as the signal
// stops it; when it goes on, the terminal's modes of now are the ones to hand back next time.
void suspendNow() {
    restoreTerminal();
    struct sigaction plain {};
    plain.sa_handler = SIG_DFL;
    sigemptyset(&plain.sa_mask);
    struct sigaction ours {};
    sigaction(SIGTSTP, &plain, &ours);
    sigset_t stopSignal;
    sigemptyset(&stopSignal);
    sigaddset(&stopSignal, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &stopSignal, nullptr);
    raise(SIGTSTP);  // stopped here until SIGCONT
    sigaction(SIGTSTP, &ours, nullptr);
    if (waitForTheForeground()) takeTerminal();
}

}  // namespace

void drainWakePipe() {
    char buffer[64];
    while (read(machine.wakePipe[0], buffer, sizeof buffer) > 0) {
    }
}

void openWakePipe() {
    if (machine.wakePipe[0] >= 0) return;
    if (pipe2(machine.wakePipe, O_NONBLOCK | O_CLOEXEC) != 0) machine.wakePipe[0] = machine.wakePipe[1] = -1;
}


bool takeTerminal() {
    if (tcgetattr(STDIN_FILENO, &machine.original) != 0) return false;
    host::quietLibraries();  // audio without a device must not write over the game's screen
    enterRawMode();
    makeOutputNonBlocking();
    taken = 1;
    writeAll(kTakeOver, lengthOf(kTakeOver));
    resized = 1;
    return true;
}

bool answerJobControl() {
    bool handedBack = false;
    if (suspendSignalled) {
        suspendSignalled = 0;
        continued = 0;
        handedBack = taken && !hangUpSignalled;
        if (handedBack) suspendNow();  // a stop asked for comes first
    }
    if (continued) {  // stopped from outside with the terminal in the game's modes, which may be lost
        continued = 0;
        if (!taken || !waitForTheForeground()) return handedBack;
        enterRawMode();
        writeAll(kTakeOver, lengthOf(kTakeOver));
        resized = 1;
        handedBack = true;
    }
    return handedBack;
}

}  // namespace platform::terminalmachine
