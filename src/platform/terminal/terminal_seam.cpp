// The terminal program's machine: termios, signals, poll and the clock; the pure parts live beside it.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "platform/platform.h"
#include "platform/terminal/cell_look.h"
#include "platform/terminal/colour.h"
#include "platform/terminal/input_queue.h"
#include "platform/terminal/screen_diff.h"
#include "platform/terminal/terminal_text.h"
#include "platform/video_memory.h"

namespace platform {
namespace {

using namespace terminal;

constexpr int kMouseAnswerMs = 200;  // how long a terminal may take to answer the mouse query
constexpr int kGrowWaitMs = 500;     // how long a terminal may take to grow when asked

struct Display {
    terminal::ColourMode colours = terminal::ColourMode::sixteen;
    ShownScreen shown;
    Frame frame;
    InputDecoder decoder;
    InputQueue input;
    bool pointerVisible = false;
    bool noticeShown = false;
    int columns = 80;
    int rows = 25;
};
Display display;

// What the signal handlers need: plain values only.
volatile sig_atomic_t taken = 0;  // the terminal is in the game's modes
volatile sig_atomic_t resized = 0;
volatile sig_atomic_t hangUpSignalled = 0;  // SIGHUP, SIGTERM, or the terminal read its end
volatile sig_atomic_t quitSignalled = 0;    // SIGINT: a click on QUIT
termios original{};
int savedStderr = -1;
int wakePipe[2] = {-1, -1};
char signalStack[64 * 1024];

// Async-signal-safe: hands the terminal back as it was found.
void restoreTerminal() {
    if (!taken) return;
    taken = 0;
    ssize_t ignored = write(STDOUT_FILENO, kHandBack, lengthOf(kHandBack));
    (void)ignored;
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &original);
    if (savedStderr >= 0) dup2(savedStderr, STDERR_FILENO);
}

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
    ssize_t ignored = write(wakePipe[1], "s", 1);
    (void)ignored;
    errno = saved;
}

void onResize(int) {
    int saved = errno;
    resized = 1;
    ssize_t ignored = write(wakePipe[1], "r", 1);
    (void)ignored;
    errno = saved;
}

void installSignals() {
    stack_t stack{};
    stack.ss_sp = signalStack;
    stack.ss_size = sizeof signalStack;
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
}

void writeAll(const char* bytes, size_t length) {
    while (length > 0) {
        ssize_t written = write(STDOUT_FILENO, bytes, length);
        if (written > 0) {
            bytes += written;
            length -= static_cast<size_t>(written);
        } else if (written < 0 && errno == EAGAIN) {
            pollfd out{STDOUT_FILENO, POLLOUT, 0};
            poll(&out, 1, 100);
        } else if (!(written < 0 && errno == EINTR)) {
            return;  // the terminal is gone; its hang-up ends the program
        }
    }
}

void writeAll(const std::string& bytes) { writeAll(bytes.data(), bytes.size()); }

double nowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Raw keys and mouse bytes, no echo, no output processing; Ctrl-C still interrupts, while Ctrl-\ and
// Ctrl-Z are off, since a stopped or dumped game would leave the terminal in its modes.
void enterRawMode() {
    termios raw = original;
    raw.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR | ISTRIP | BRKINT | PARMRK);
    raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | IEXTEN);
    raw.c_cflag |= CS8;
    raw.c_cc[VMIN] = 0;
    raw.c_cc[VTIME] = 0;
    raw.c_cc[VQUIT] = _POSIX_VDISABLE;
    raw.c_cc[VSUSP] = _POSIX_VDISABLE;
    tcsetattr(STDIN_FILENO, TCSANOW, &raw);
}

// Libraries that print to stderr (audio without a device) must not write over the game's screen.
void silenceStderr() {
    if (!isatty(STDERR_FILENO)) return;
    int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (quiet < 0) return;
    savedStderr = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 10);
    dup2(quiet, STDERR_FILENO);
    close(quiet);
}

void querySize() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0) return;
    display.columns = size.ws_col;
    display.rows = size.ws_row;
    display.shown.offset = display.input.offset = pageOffsetFor(display.columns, display.rows);
}

bool roomEnough() { return display.columns >= 80 && display.rows >= 25; }

// Reads what the terminal has sent. Reads do not block (VMIN 0), so an empty read after poll
// reported input means the terminal has hung up.
void readTerminal() {
    char buffer[4096];
    for (bool first = true;; first = false) {
        ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            if (first && (got == 0 || errno == EIO)) hangUpSignalled = 1;
            return;
        }
        std::vector<InputEvent> events;
        decodeBytes(display.decoder, std::string_view(buffer, static_cast<size_t>(got)), nowMs(), events);
        for (const InputEvent& event : events) queueEvent(display.input, event);
        if (static_cast<size_t>(got) < sizeof buffer) return;
    }
}

void drainWakePipe() {
    char buffer[64];
    while (read(wakePipe[0], buffer, sizeof buffer) > 0) {
    }
}

// Blocks until terminal input, a wake (or a resize) or the timeout; true when woken through the pipe.
bool pollOnce(int timeoutMs) {
    pollfd fds[2] = {{wakePipe[0], POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
    int count = taken && !hangUpSignalled ? 2 : 1;
    if (poll(fds, static_cast<nfds_t>(count), timeoutMs) <= 0) return false;
    if (count == 2 && (fds[1].revents & (POLLIN | POLLHUP | POLLERR))) readTerminal();
    if ((fds[0].revents & POLLIN) == 0) return false;
    drainWakePipe();
    return true;
}

// Whether a signal or the terminal's end asks the game to stop. During the size notice no question
// can be shown, so Ctrl+C there stops the game as a hang-up does.
bool stopDuringNotice() {
    if (quitSignalled) {
        quitSignalled = 0;
        hangUpSignalled = 1;
    }
    return hangUpSignalled != 0;
}

// While the terminal is too small, a notice instead of the screen, and nothing of the player's
// input counts; true when it had to wait (or was stopped while waiting).
bool waitForRoom() {
    if (resized) {
        resized = 0;
        querySize();
        writeAll("\x1b[0m\x1b[2J");
        forgetShown(display.shown);
    }
    if (roomEnough()) return false;
    while (!roomEnough()) {
        writeAll(sizeNotice(display.columns, display.rows));
        while (!resized && !stopDuringNotice()) {
            pollOnce(-1);
            display.input.events.clear();
        }
        if (hangUpSignalled) return true;
        resized = 0;
        querySize();
    }
    writeAll("\x1b[0m\x1b[2J");
    forgetShown(display.shown);
    return true;
}

// Shows video memory: only the cells that changed; true when it first had to wait for room.
bool refreshDisplay() {
    if (!taken) return false;
    bool waited = waitForRoom();
    bool hidden = hasBlinkingCells(videoMemory()) && blinkHiddenAt(nowMs() / 1000.0);
    int column = 0, row = 0;
    if (display.pointerVisible) {
        column = display.input.pointer.x / 8 + 1;
        row = display.input.pointer.y / 8 + 1;
    }
    composeFrame(videoMemory(), hidden, column, row, display.frame);
    writeAll(renderChanges(display.shown, display.frame, display.colours));
    return waited;
}

// How long the next poll may block: the caller's deadline, the next blink, a lone ESC falling due.
int pollTimeout(double endMs) {
    double now = nowMs();
    double until = endMs;
    if (hasBlinkingCells(videoMemory())) until = std::min(until, nextBlinkChange(now / 1000.0) * 1000.0);
    double escape = decoderDeadline(display.decoder);
    if (escape >= 0) until = std::min(until, escape);
    return static_cast<int>(std::ceil(std::max(until - now, 0.0)));
}

void growIfSmall() {
    querySize();
    if (roomEnough()) return;
    writeAll(kGrowRequest, lengthOf(kGrowRequest));
    double end = nowMs() + kGrowWaitMs;
    while (!roomEnough() && nowMs() < end) {
        pollOnce(static_cast<int>(std::ceil(end - nowMs())));
        if (resized) {
            resized = 0;
            querySize();
        }
    }
}

// Takes a mode report for `mode` out of the input; its value, or -1 when none came.
int takeModeReport(int mode) {
    auto& events = display.input.events;
    auto found = std::find_if(events.begin(), events.end(), [&](const InputEvent& event) {
        return event.kind == EventKind::modeReport && event.mode == mode;
    });
    if (found == events.end()) return -1;
    int value = found->modeValue;
    events.erase(found);
    return value;
}

void openWakePipe() {
    if (wakePipe[0] >= 0) return;
    if (pipe2(wakePipe, O_NONBLOCK | O_CLOEXEC) != 0) wakePipe[0] = wakePipe[1] = -1;
}

}  // namespace

void displayWholeMultiples(bool) {}
void displayOpen() {
    openWakePipe();
    if (taken || !isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return;
    if (tcgetattr(STDIN_FILENO, &original) != 0) return;
    display.colours = colourModeFrom(std::getenv("COLORTERM"));
    installSignals();
    silenceStderr();
    enterRawMode();
    taken = 1;
    std::atexit(restoreTerminal);
    writeAll(kTakeOver, lengthOf(kTakeOver));
    growIfSmall();
}

int pointerDetect() {
    if (!taken) return 0;
    refreshDisplay();
    writeAll(kMouseQuery, lengthOf(kMouseQuery));
    double end = nowMs() + kMouseAnswerMs;
    int answer = takeModeReport(kMouseMode);
    while (answer < 0 && nowMs() < end) {
        pollOnce(static_cast<int>(std::ceil(end - nowMs())));
        answer = takeModeReport(kMouseMode);
    }
    if (answer >= 0 && !mouseModeUsable(answer)) return 0;
    pointerWarp(320, 96);  // where a driver's reset puts it: the middle of the screen
    return 3;
}

void pointerSetVisible(bool visible) { display.pointerVisible = visible; }

PointerState pointerRead() {
    const PointerModel& pointer = display.input.pointer;
    return {pointer.buttons, pointer.x, pointer.y};
}

ReleaseReport pointerReadReleases(int button) {
    Releases releases = readReleases(display.input.pointer, button);
    return {display.input.pointer.buttons, releases.count, releases.x, releases.y};
}

void pointerWarp(int x, int y) {
    display.input.pointer.x = std::clamp(x, 0, 639);
    display.input.pointer.y = std::clamp(y, 0, 199);
}

void pointerPlace(int x, int y) { pointerWarp(x, y); }  // a terminal cannot move the mouse anyway

std::string keyPoll() {
    auto& keys = display.input.keys;
    if (keys.empty() || hangUpSignalled) return "";  // a stop comes before any key still queued
    std::string key = keys.front();
    keys.pop_front();
    return key;
}

bool keyboardPresent() { return taken != 0; }
void playerNameChosen(const std::string&) {}  // PLAYER.CFG is the player's own file
bool pointerTouched() { return false; }
void textFieldAt(int, int, int) {}

// SIGINT counts as a click on QUIT: a press and a release at its button.
void injectQuitClick() {
    quitSignalled = 0;
    InputEvent press;
    press.kind = EventKind::press;
    press.column = kQuitClickColumn + display.input.offset.columns;  // in the terminal's cells, as a mouse reports them
    press.row = kQuitClickRow + display.input.offset.rows;
    InputEvent release = press;
    release.kind = EventKind::release;
    display.input.events.push_back(press);
    display.input.events.push_back(release);
}

void waitForInput(int timeoutMs) {
    if (hangUpSignalled) {  // nothing is shown or read any more; the game ends at its next wait for the player
        pollOnce(std::max(timeoutMs, 0));
        return;
    }
    if (quitSignalled) injectQuitClick();
    double end = nowMs() + std::max(timeoutMs, 0);
    bool waited = refreshDisplay();
    // Bytes that only begin a sequence, and blink changes, do not end the wait.
    while (!waited && display.input.events.empty()) {
        bool woken = pollOnce(pollTimeout(end));
        std::vector<InputEvent> late;
        decodeTimeout(display.decoder, nowMs(), late);
        for (const InputEvent& event : late) queueEvent(display.input, event);
        if (quitSignalled) injectQuitClick();
        if (woken || !display.input.events.empty() || nowMs() >= end || hangUpSignalled) break;
        waited = refreshDisplay();
    }
    takeIn(display.input);
}

bool hangUpRequested() { return hangUpSignalled != 0; }

void wake() {
    if (wakePipe[1] < 0) return;
    int saved = errno;
    ssize_t ignored = write(wakePipe[1], "w", 1);
    (void)ignored;
    errno = saved;
}

void endProcess(int status, const std::string& lastLine) {
    std::string tail = lastLine.empty() ? plainRows(platform::videoMemory()) : lastLine + "\n";
    restoreTerminal();
    if (status != 0) {  // a failure's line goes where diagnostics go
        ssize_t ignored = write(STDERR_FILENO, tail.data(), tail.size());
        (void)ignored;
    } else {
        writeAll(tail);
    }
    _exit(status);
}

}  // namespace platform
