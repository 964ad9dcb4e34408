// The scripted backend of the platform seam: script, virtual clock, random values, display.
#include <cmath>
#include <cstring>
#include <deque>
#include <functional>
#include <sstream>

#include "platform/host/random_source.h"
#include "platform/input_order.h"
#include "platform/overlay.h"
#include "platform/platform.h"
#include "platform/pointer_model.h"
#include "platform/scripted/scripted.h"
#include "platform/video_memory.h"

namespace scripted {
namespace {

enum class Kind { move, press, tap, release, key, hangUp, leave };

struct Step {
    Kind kind;
    double after;
    int x = 0, y = 0, button = 0;
    std::string bytes;
};

struct State {
    std::deque<Step> script;
    double clock = 0;
    double lastStep = 0;
    double idleSince = -1;
    int mouseButtons = 3;
    bool keyboard = true;
    bool visible = false;
    platform::PointerModel pointer;
    bool touched = false;
    TextField field;
    std::deque<std::string> keys;
    std::deque<double> randoms;
    host::RandomSource random;  // after the chosen values: the programs' own source
    double midnightOffset = 12 * 3600.0;
    platform::Date date{2026, 12, 22};
    int refreshes = 0;
    int stepsTaken = 0;
    bool hungUp = false;
    bool away = false;  // left, until the next press or key
    bool filesArriving = false;
    bool waiting = false;      // inside waitForInput: a wake then (a tone's end) is that wait's own end
    bool wakeQueued = false;   // a wake before a wait, which ends it at once
    uint8_t shown[platform::kVideoBytes] = {};
    uint8_t picture[platform::kVisibleBytes] = {};
    std::function<void(const uint8_t*)> watcher;
};

State state;

int pixelX(int column) { return platform::kPointerCellPixels * (column - 1); }
int pixelY(int row) { return platform::kPointerCellPixels * (row - 1); }

void add(Step step) { state.script.push_back(std::move(step)); }

void apply(const Step& step) {
    switch (step.kind) {
        case Kind::move: state.pointer.moveToPixel(step.x, step.y); break;
        case Kind::press:
        case Kind::tap:
            state.pointer.moveToPixel(step.x, step.y);
            state.pointer.press(step.button);
            state.touched = step.kind == Kind::tap;
            state.away = false;
            break;
        case Kind::release: state.pointer.release(step.button); break;
        case Kind::key:
            state.keys.push_back(step.bytes);
            state.away = false;
            break;
        case Kind::hangUp:
            state.hungUp = true;
            break;
        case Kind::leave:
            state.away = true;
            break;
    }
}

platform::InputKind kindOf(const Step& step) {
    if (step.kind == Kind::key) return platform::InputKind::key;
    return step.kind == Kind::hangUp ? platform::InputKind::other : platform::InputKind::pointer;
}

// The step due now, and those that came in the same read with it, as far as one wait takes them in.
void takeIn() {
    platform::InputTakeIn take;
    do {
        const Step& step = state.script.front();
        if (!take.admits(kindOf(step))) return;
        int buttons = state.pointer.buttons;
        apply(step);
        bool ends = take.endsAfter(kindOf(step), state.pointer.buttons != buttons);
        state.script.pop_front();
        ++state.stepsTaken;
        if (ends) return;
    } while (!state.script.empty() && state.script.front().after == kSameRead);
}

int buttonNumber(const std::string& word) {
    if (word == "right") return 1;
    if (word == "middle") return 2;
    return 0;
}

std::string keyBytes(const std::string& word) {
    if (word == "enter") return "\r";
    if (word == "backspace") return "\b";
    if (word == "esc") return "\x1b";
    if (word == "up") return std::string("\0H", 2);
    if (word == "down") return std::string("\0P", 2);
    if (word == "left") return std::string("\0K", 2);
    if (word == "right") return std::string("\0M", 2);
    if (word == "pgup") return std::string("\0I", 2);
    if (word == "pgdn") return std::string("\0Q", 2);
    if (word == "f1") return std::string("\0;", 2);
    if (word == "home") return std::string("\0G", 2);
    if (word == "end") return std::string("\0O", 2);
    if (word == "space") return " ";
    return word;
}

}  // namespace

void reset() {
    state = State();
    resetTones();
    resetSpoken();
}

void setMouseButtons(int buttons) { state.mouseButtons = buttons; }
void setKeyboard(bool present) { state.keyboard = present; }
void setFilesArriving(bool arriving) { state.filesArriving = arriving; }

void setClock(double secondsSinceMidnight, int year, int month, int day) {
    state.midnightOffset = secondsSinceMidnight - state.clock;
    state.date = {year, month, day};
}

void move(int row, int column, double after) { add({Kind::move, after, pixelX(column), pixelY(row), 0, {}}); }
void press(int row, int column, int button, double after) {
    add({Kind::press, after, pixelX(column), pixelY(row), button, {}});
}
void tap(int row, int column, double after) {
    add({Kind::tap, after, pixelX(column), pixelY(row), 0, {}});
    release(0, 0.05);
}
const TextField& textField() { return state.field; }
void release(int button, double after) { add({Kind::release, after, 0, 0, button, {}}); }
void click(int row, int column, int button, double after) {
    press(row, column, button, after);
    release(button, 0.05);
}
void key(const std::string& bytes, double after) { add({Kind::key, after, 0, 0, 0, bytes}); }
void hangUp(double after) { add({Kind::hangUp, after, 0, 0, 0, {}}); }
void leave(double after) { add({Kind::leave, after, 0, 0, 0, {}}); }
void type(const std::string& text, double after) {
    for (char byte : text) {
        key(std::string(1, byte), after);
        after = 0;
    }
}

bool loadScript(const std::string& text, std::string* error) {
    std::istringstream lines(text);
    std::string line;
    double after = 0;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string verb, word;
        if (!(words >> verb) || verb[0] == '#') continue;
        int row = 0, column = 0;
        if (verb == "click" || verb == "press" || verb == "move" || verb == "tap") {
            if (!(words >> row >> column)) {
                if (error) *error = line;
                return false;
            }
            words >> word;
            if (verb == "click") click(row, column, buttonNumber(word), after);
            if (verb == "press") press(row, column, buttonNumber(word), after);
            if (verb == "move") move(row, column, after);
            if (verb == "tap") tap(row, column, after);
        } else if (verb == "release") {
            words >> word;
            release(buttonNumber(word), after);
        } else if (verb == "key" && words >> word) {
            key(keyBytes(word), after);
        } else if (verb == "hangup") {
            hangUp(after);
        } else if (verb == "leave") {
            leave(after);
        } else if (verb == "type") {
            std::getline(words >> std::ws, word);
            type(word, after);
        } else if (verb == "wait" && words >> after) {
            continue;
        } else if (verb == "dice") {
            std::vector<int> faces;
            for (int face; words >> face;) faces.push_back(face);
            queueDieFaces(faces);
            continue;
        } else if (verb == "buttons" && words >> row) {
            setMouseButtons(row);
            continue;
        } else if (verb == "keyboard" && words >> row) {
            setKeyboard(row != 0);
            continue;
        } else {
            if (error) *error = line;
            return false;
        }
        after = 0;
    }
    return true;
}

void queueRandom(double value) { state.randoms.push_back(value); }

void queueDieFaces(const std::vector<int>& faces) {
    for (int face : faces) {
        for (int i = 0; i < 4; ++i) queueRandom(((face + i) % 6 + 0.5) / 6.0);
        queueRandom((face - 1 + 0.5) / 6.0);
    }
}

double now() { return state.clock; }
int stepsTaken() { return state.stepsTaken; }
bool pointerVisible() { return state.visible; }
int refreshCount() { return state.refreshes; }
const uint8_t* shownVideo() { return state.shown; }
const uint8_t* shownPicture() { return state.picture; }
bool scriptDone() { return state.script.empty(); }
void watchRefreshes(std::function<void(const uint8_t* video)> watcher) { state.watcher = std::move(watcher); }

}  // namespace scripted

namespace platform {

using scripted::state;

void displayWholeMultiples(bool) {}
void displayOpen() {}

int pointerDetect() { return state.mouseButtons; }
bool keyboardPresent() { return state.keyboard; }
void pointerSetVisible(bool visible) { state.visible = visible; }
PointerState pointerRead() { return state.pointer.state(); }
bool pointerTouched() { return state.touched; }
void textFieldAt(int row, int column, int width) { state.field = {row, column, width}; }

ReleaseReport pointerReadReleases(int button) { return state.pointer.takeReleases(button); }

void pointerWarp(int x, int y) { state.pointer.moveToPixel(x, y); }

void pointerPlace(int x, int y) { pointerWarp(x, y); }

void closeEndsAtOnce(bool) {}  // the script has no window to close
bool pageTextShown() { return false; }  // no page around the screen
void showPageText(const std::string&, bool) {}

std::string keyPoll() {
    if (state.keys.empty()) return "";
    std::string key = state.keys.front();
    state.keys.pop_front();
    return key;
}

// Takes the next step when it falls due within the timeout; otherwise the clock runs on.
void waitForInput(int timeoutMs) {
    std::memcpy(state.shown, platform::videoMemory(), sizeof state.shown);
    std::memcpy(state.picture, platform::shownPicture(), sizeof state.picture);
    ++state.refreshes;
    if (state.watcher) state.watcher(state.shown);
    if (state.wakeQueued) {
        state.wakeQueued = false;
        return;
    }
    struct Waiting {
        Waiting() { state.waiting = true; }
        ~Waiting() { state.waiting = false; }
    } waiting;
    double until = state.clock + timeoutMs / 1000.0;
    double toneEnd = scripted::toneNextEnd();
    if (!state.script.empty()) {
        state.idleSince = -1;
        double due = state.lastStep + std::max(state.script.front().after, 0.0);
        bool toneEndsFirst = toneEnd > state.clock && toneEnd < due;
        if (due <= until && !toneEndsFirst) {
            state.clock = std::max(state.clock, due);
            state.lastStep = state.clock;
            scripted::takeIn();
            scripted::toneAdvanceTo(state.clock);
            return;
        }
    } else {
        if (state.idleSince < 0) state.idleSince = state.clock;
        if (state.clock - state.idleSince > scripted::kIdleEnd) throw scripted::Exit{scripted::kScriptEnded, ""};
    }
    // A tone ending wakes the game, as the real device does when the queue drains.
    if (toneEnd >= 0 && toneEnd > state.clock && toneEnd < until) until = toneEnd;
    state.clock = until;
    scripted::toneAdvanceTo(state.clock);
}

// The game's own thread is the only one here: the tone device is on the virtual clock.
void wake() {
    if (!state.waiting) state.wakeQueued = true;
}

bool hangUpRequested() { return state.hungUp; }
bool playerAway() { return state.away; }
bool fileArriving(const char*) { return state.filesArriving; }

double secondsSinceMidnight() { return std::fmod(state.midnightOffset + state.clock, 86400.0); }
double monotonicSeconds() { return state.clock; }
Date today() { return state.date; }

void randomSeed(double seed) { host::seedRandom(state.random, seed); }

double randomUniform() {
    if (!state.randoms.empty()) {
        double value = state.randoms.front();
        state.randoms.pop_front();
        return value;
    }
    return host::nextUniform(state.random);
}

void endProcess(int status, const std::string& lastLine) { throw scripted::Exit{status, lastLine}; }

}  // namespace platform
