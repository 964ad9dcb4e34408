// The terminal program's machine: termios, signals, poll and the clock; the pure parts live beside it.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <langinfo.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/process_end.h"
#include "platform/overlay.h"
#include "platform/platform.h"
#include "platform/quit_click.h"
#include "platform/spoken_screen.h"
#include "platform/terminal/cell_look.h"
#include "platform/terminal/colour.h"
#include "platform/terminal/input_queue.h"
#include "platform/terminal/screen_diff.h"
#include "platform/terminal/screen_lines.h"
#include "platform/terminal/speech_cursor.h"
#include "platform/terminal/speech_line.h"
#include "platform/terminal/terminal_machine.h"
#include "platform/terminal/terminal_text.h"
#include "platform/terminal/unspoken_picture.h"
#include "platform/video_memory.h"

namespace platform {
namespace {

using namespace terminal;
using namespace terminalmachine;

constexpr int kMouseAnswerMs = 200;  // how long a terminal may take to answer the mouse query
constexpr int kGrowWaitMs = 500;     // how long a terminal may take to grow when asked
constexpr int kSpeechLineDelayMs = 60;  // from the picture's refresh to the plain-words line's

struct Display {
    terminal::ColourMode colours = terminal::ColourMode::sixteen;
    ShownScreen shown;
    Frame frame;
    InputDecoder decoder;
    InputQueue input;
    bool pointerVisible = false;
    bool noticeShown = false;
    bool forSpeech = false;  // the screen-reader setting
    bool screenStands = false;  // the screen-reader setting: this wait shows the picture (`screenStands`)
    int speechRow = 0;  // the screen-reader setting: the cell where speech starts; 0 before the first
    int speechColumn = 0;
    std::string nameTold;  // the name field as last told: a change moves the cursor into it
    // The next plain-words line and when it is drawn: its rows blank in a refresh after the picture's
    // own changes, then its words in the next, so that a terminal's screen reader hears the words as new
    // text of their own, whole, not at the end of the picture's nor as the letters that differ.
    std::vector<OverlayCell> nextLine;
    double lineDueMs = 0;
    bool lineBlanked = false;  // the next line's rows drawn blank already
    int lineRows = 0;        // the rows the line takes on this screen
    std::string lineScreen;  // which: "board", "help", ...
    ScreenLines lines;       // a side screen's lines, read one at a time by the arrows

    int columns = kScreenColumns;
    int rows = kScreenRows;
    int takeOvers = 0;  // times the terminal was handed back or taken again: what it sent before is gone
    QuitClick quit;  // Ctrl+C: a click on QUIT, or the end at once on the setup screen
};
Display display;

}  // namespace

// A stop or a suspension waits for no terminal: output still unwritten then is given up.
bool terminalmachine::outputGivenUp() { return hangUpSignalled || suspendSignalled; }

// Standard output does not block: a terminal that stops reading holds the game up only until a stop
// or a suspension is asked for, and those are looked at every tenth of a second while it waits.
void terminalmachine::writeAll(const char* bytes, size_t length) {
    while (length > 0) {
        ssize_t written = write(STDOUT_FILENO, bytes, length);
        if (written > 0) {
            bytes += written;
            length -= static_cast<size_t>(written);
        } else if (written < 0 && (errno == EAGAIN || errno == EINTR)) {
            if (outputGivenUp()) {
                forgetShown(display.shown);  // what the terminal shows is no longer known
                return;
            }
            pollfd out{STDOUT_FILENO, POLLOUT, 0};
            poll(&out, 1, 100);
        } else {
            return;  // the terminal is gone; its hang-up ends the program
        }
    }
}

namespace {

using terminalmachine::writeAll;
void writeAll(const std::string& bytes) { terminalmachine::writeAll(bytes.data(), bytes.size()); }

double nowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

void querySize() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0) return;
    display.columns = size.ws_col;
    display.rows = size.ws_row;
    display.shown.offset = display.input.offset = pageOffsetFor(display.columns, display.rows);
}

bool roomEnough() { return display.columns >= kScreenColumns && display.rows >= kScreenRows; }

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

// Blocks until terminal input, a wake (or a resize) or the timeout; true when woken through the pipe.
// A suspension asked for is carried out here, before and after the wait.
// What the poll saw of the terminal is not read after a hand-back: the input was discarded, and an
// empty read then is no end of input.
bool pollOnce(int timeoutMs) {
    if (answerJobControl()) ++display.takeOvers;
    pollfd fds[2] = {{machine.wakePipe[0], POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
    int count = taken && !hangUpSignalled ? 2 : 1;
    int ready = poll(fds, static_cast<nfds_t>(count), timeoutMs);
    bool handedBack = answerJobControl();
    if (handedBack) ++display.takeOvers;
    if (ready <= 0) return false;
    if (count == 2 && !handedBack && (fds[1].revents & (POLLIN | POLLHUP | POLLERR))) readTerminal();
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

bool speechLineDue() { return !display.nextLine.empty() && nowMs() >= display.lineDueMs; }

// The plain-words line waiting for its refresh, once its moment has come: into the overlay, the cursor
// after its words.
void takeSpeechLine() {
    if (!display.lineBlanked) {  // first the rows blank, so that the words come as new text whole
        std::vector<OverlayCell> blank = display.nextLine;
        for (OverlayCell& cell : blank) cell.character = ' ';
        overlaySet(OverlayLayer::speech, std::move(blank));
        display.lineBlanked = true;
        display.lineDueMs = nowMs() + kSpeechLineDelayMs;
        return;
    }
    // The cursor just after the last word: where new text that ends at the cursor is spoken even after
    // an arrow (as Orca has it), and on the words' last row for a reader of the cursor's line.
    auto last = std::find_if(display.nextLine.rbegin(), display.nextLine.rend(),
                             [](const OverlayCell& cell) { return cell.character != ' '; });
    display.speechRow = last == display.nextLine.rend() ? kScreenRows : last->row;
    display.speechColumn = last == display.nextLine.rend() ? 1 : last->column + 1;
    overlaySet(OverlayLayer::speech, std::move(display.nextLine));
    display.nextLine.clear();
}

// The first row of the plain-words line as the overlay holds it; below the screen when there is none.
int wordsRow() {
    const std::vector<OverlayCell>& cells = overlayCells(OverlayLayer::speech);
    return cells.empty() ? kScreenRows + 1 : cells.front().row;
}

void composeDisplayFrame() {
    bool hidden = hasBlinkingCells(videoMemory()) && blinkHiddenAt(nowMs() / 1000.0);
    int column = 0, row = 0;
    if (display.pointerVisible) {
        column = display.input.pointer.x / kPointerCellPixels + 1;
        row = display.input.pointer.y / kPointerCellPixels + 1;
    }
    composeFrame(shownPicture(), hidden, column, row, display.frame);
    if (display.forSpeech) markPicture(display.shown, display.frame, wordsRow());
}

// Shows video memory: only the cells that changed; true when it first had to wait for room.
// The plain-words line comes in a refresh of its own: while the picture changes, it waits.
// With the screen-reader setting the picture waits for the screen to stand: what an action draws
// goes to the terminal once, as its last difference, at the wait for the player after it.
bool refreshDisplay() {
    if (!taken || (display.forSpeech && !display.screenStands)) return false;
    bool waited = waitForRoom();
    composeDisplayFrame();
    if (speechLineDue()) {
        if (pictureTextChanged(display.shown, display.frame, wordsRow())) {
            display.lineDueMs = nowMs() + kSpeechLineDelayMs;
        } else {
            takeSpeechLine();
            composeDisplayFrame();
        }
    }
    if (!display.forSpeech) {
        writeAll(renderChanges(display.shown, display.frame, display.colours));
        return waited;
    }
    for (const std::string& bytes : speechRefresh(display.shown, display.frame, display.colours, wordsRow(),
                                                  display.speechRow, display.speechColumn)) {
        writeAll(bytes);
    }
    return waited;
}

// How long the next poll may block: the caller's deadline, the next blink, a lone ESC falling due.
int pollTimeout(double endMs) {
    double now = nowMs();
    double until = endMs;
    if (hasBlinkingCells(videoMemory())) until = std::min(until, nextBlinkChange(now / 1000.0) * 1000.0);
    double escape = decoderDeadline(display.decoder);
    if (escape >= 0) until = std::min(until, escape);
    if (!display.nextLine.empty() && display.screenStands) until = std::min(until, display.lineDueMs);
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

// Takes a cursor report out of the input; its column, or -1 when none came.
int takeCursorReport() {
    auto& events = display.input.events;
    auto found = std::find_if(events.begin(), events.end(),
                              [](const InputEvent& event) { return event.kind == EventKind::cursorReport; });
    if (found == events.end()) return -1;
    int column = found->column;
    events.erase(found);
    return column;
}

std::string localeCodeset() {
    std::string saved = setlocale(LC_CTYPE, nullptr);
    setlocale(LC_CTYPE, "");
    std::string codeset = nl_langinfo(CODESET);
    setlocale(LC_CTYPE, saved.c_str());
    return codeset;
}

// Whether the terminal decodes UTF-8, asked of the terminal itself: a two-byte character written out
// of sight, where the cursor went, and the character erased. With no answer the locale decides.
// A stop during the wait (the answer may have been discarded with the input) asks again on resuming.
void probeCharset() {
    int column = -1;
    for (int takeOvers = -1; column < 0 && takeOvers != display.takeOvers && !hangUpSignalled;) {
        takeOvers = display.takeOvers;
        writeAll(kUtf8Probe, lengthOf(kUtf8Probe));
        double end = nowMs() + kMouseAnswerMs;
        column = takeCursorReport();
        while (column < 0 && nowMs() < end && !hangUpSignalled && takeOvers == display.takeOvers) {
            pollOnce(static_cast<int>(std::ceil(end - nowMs())));
            column = takeCursorReport();
        }
    }
    int advance = column < 0 ? -1 : column - 1;
    // A terminal that decodes UTF-8 needs no locale: loading one costs memory for nothing.
    std::string codeset = advance == 1 ? "UTF-8" : localeCodeset();
    display.shown.encoding = encodingOfTerminal(charsetOfProbe(advance, codeset.c_str()));
}

}  // namespace

void displayWholeMultiples(bool) {}
void displayOpen() {
    openWakePipe();
    if (taken || !isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return;
    std::string unfit = unfitTerminalLine(std::getenv("TERM"));
    if (!unfit.empty()) endProcess(1, unfit);  // before anything is written to it
    display.colours = colourModeFrom(std::getenv("COLORTERM"));
    installSignals();
    if (!takeTerminal()) return;
    resized = 0;  // the page is empty already
    std::atexit(restoreTerminal);
    probeCharset();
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
    pointerWarp(kPointerHomeX, kPointerHomeY);
    return 3;
}

void pointerSetVisible(bool visible) { display.pointerVisible = visible; }

// Ctrl+C is taken when the game looks at the pointer (platform/quit_click.h).
PointerState pointerRead() {
    if (quitSignalled) {
        quitSignalled = 0;
        display.quit.ask();
    }
    display.quit.give(display.input.pointer);
    return display.input.pointer.state();
}

ReleaseReport pointerReadReleases(int button) { return display.input.pointer.takeReleases(button); }

void pointerWarp(int x, int y) { display.input.pointer.moveToPixel(x, y); }

void pointerPlace(int x, int y) { pointerWarp(x, y); }  // a terminal cannot move the mouse anyway

namespace {
void tellWords(const std::string& words, const std::string& screen);
}  // namespace

// On a side screen with the setting, the arrows read its lines instead of reaching the game.
std::string keyPoll() {
    auto& keys = display.input.keys;
    while (!keys.empty() && !hangUpSignalled) {  // a stop comes before any key still queued
        std::string key = keys.front();
        keys.pop_front();
        std::optional<std::string> line = readLine(display.lines, key);
        if (!line) return key;
        tellWords(*line, display.lineScreen);
    }
    return "";
}

bool keyboardPresent() { return taken != 0; }
bool pointerTouched() { return false; }
void textFieldAt(int, int, int) {}

// The game tells only with the screen-reader setting on: its words go into the plain-words line at
// the foot of the screen, where the cursor is left; while a name is typed the cursor is in its field.
namespace {
void tellWords(const std::string& words, const std::string& screen) {
    // Within a screen the line's rows never shrink: a row it gives back would be told again with it.
    int rows = screen == display.lineScreen ? display.lineRows : 1;
    display.nextLine = speechLine(words, rows);
    display.lineRows = platform::kScreenRows + 1 - display.nextLine.front().row;
    display.lineScreen = screen;
    display.lineDueMs = nowMs() + kSpeechLineDelayMs;
    display.lineBlanked = false;
}
}  // namespace

void speak(const SpokenScreen& screen) {
    bool typed = screen.screen == "setup" && screen.nameField != display.nameTold;
    display.nameTold = screen.nameField;
    ScreenLines lines = screenLines(screen);
    if (lines.lines != display.lines.lines) display.lines = std::move(lines);
    if (!screen.news.empty()) {
        tellWords(screen.news, screen.screen);
    } else if (typed && screen.cursorRow > 0) {
        display.speechRow = screen.cursorRow;
        display.speechColumn = screen.cursorColumn;
    }
}
void expectSpeech() { display.forSpeech = true; }
void screenStands() { display.screenStands = true; }

// Ctrl+C: a click on QUIT, or on the setup screen the end; one not taken yet when setup ends still ends it.
void closeEndsAtOnce(bool atOnce) {
    if (!atOnce && quitSignalled) {
        quitSignalled = 0;
        display.quit.ask();
    }
    display.quit.endsAtOnce = atOnce;
}
bool pageTextShown() { return false; }  // no page around the screen
void showPageText(const std::string&, bool) {}

void waitForInput(int timeoutMs) {
    if (hangUpSignalled) {  // nothing is shown or read any more; the game ends at its next wait for the player
        pollOnce(std::max(timeoutMs, 0));
        return;
    }
    display.quit.letGo(display.input.pointer);
    double end = nowMs() + std::max(timeoutMs, 0);
    bool waited = refreshDisplay();
    // Bytes that only begin a sequence, and blink changes, do not end the wait.
    while (!waited && display.input.events.empty()) {
        bool woken = pollOnce(pollTimeout(end));
        std::vector<InputEvent> late;
        decodeTimeout(display.decoder, nowMs(), late);
        for (const InputEvent& event : late) queueEvent(display.input, event);
        if (woken || !display.input.events.empty() || nowMs() >= end || hangUpSignalled) break;
        waited = refreshDisplay();
    }
    display.screenStands = false;  // what the game draws next is in passing, until it says otherwise
    takeIn(display.input);
}

bool hangUpRequested() { return hangUpSignalled != 0; }

void wake() {
    if (machine.wakePipe[1] < 0) return;
    int saved = errno;
    ssize_t ignored = write(machine.wakePipe[1], "w", 1);
    (void)ignored;
    errno = saved;
}

// The last line is written without blocking too, so that a terminal that does not read cannot hold
// up the end of a stop.
void endProcess(int status, const std::string& lastLine) {
    // With no line, a screen never shown on a terminal stays as text (setup without a mouse or a
    // terminal); one that was shown goes with the terminal's alternate screen.
    std::string tail = !lastLine.empty() ? lastLine + "\n"
                       : taken           ? ""
                                         : plainRows(platform::videoMemory(), display.shown.encoding.charset);
    restoreTerminal();
    signal(SIGTTOU, SIG_IGN);  // ended from the background, the line is written, never stopped for
    int fd = status != 0 ? STDERR_FILENO : STDOUT_FILENO;  // a failure's line goes where diagnostics go
    int flags = fcntl(fd, F_GETFL);
    if (flags >= 0) fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    for (size_t at = 0; at < tail.size();) {
        ssize_t written = write(fd, tail.data() + at, tail.size() - at);
        if (written > 0) {
            at += static_cast<size_t>(written);
        } else if (written < 0 && errno == EAGAIN && !outputGivenUp()) {
            pollfd out{fd, POLLOUT, 0};
            poll(&out, 1, 100);
        } else if (!(written < 0 && errno == EINTR)) {
            break;
        }
    }
    if (flags >= 0) fcntl(fd, F_SETFL, flags);
    host::endNow(status);
}

}  // namespace platform
