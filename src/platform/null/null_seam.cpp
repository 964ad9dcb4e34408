// The null front end: a display that shows nothing, no pointer, no keyboard, waits that only their
// time or a wake ends, a tone device that hears each entry at once, and an end that prints the last
// line. The game runs on it and ends at setup, having neither mouse nor keyboard. It is the one to
// copy for a new front end: each function says what a real one does there. The clock and the random
// source are the shared ones (host/clock_seam.cpp).
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>

#include "platform/host/process_end.h"
#include "platform/music_queue.h"
#include "platform/platform.h"
#include "platform/pointer_model.h"
#include "platform/spoken_screen.h"

namespace {

// For the program: the pointer as the game places it, and a wake not yet taken by a wait.
struct NullRecord {
    platform::PointerModel pointer;
    std::mutex mutex;  // the wake comes from any thread
    std::condition_variable woken;
    bool wakeQueued = false;
};

NullRecord& null() {
    static NullRecord& shared = *new NullRecord;  // never destroyed: wake() may come from another thread
    return shared;
}

}  // namespace

namespace platform {

// A real display takes the screen over here, and shows shownPicture() at each wait.
void displayOpen() {}
void displayWholeMultiples(bool) {}
bool pageTextShown() { return false; }
void showPageText(const std::string&, bool) {}

// A real pointer reports its device's buttons, and where each press and release came, into the
// model (moveToPixel, press, release), as the wait takes its input in.
int pointerDetect() { return 0; }
void pointerSetVisible(bool) {}
PointerState pointerRead() { return null().pointer.state(); }
ReleaseReport pointerReadReleases(int button) { return null().pointer.takeReleases(button); }
bool pointerTouched() { return false; }
void pointerWarp(int x, int y) { null().pointer.moveToPixel(x, y); }
void pointerPlace(int x, int y) { null().pointer.moveToPixel(x, y); }

// A real keyboard hands out each key taken in: one byte, or "\0" and a PC scan code (keystrokes.h).
std::string keyPoll() { return ""; }
bool keyboardPresent() { return false; }
void textFieldAt(int, int, int) {}

// A real wait first shows what changed, then sleeps until input, a wake or the timeout, and takes the
// input in. Here only the timeout and a wake end it.
void waitForInput(int timeoutMs) {
    NullRecord& r = null();
    std::unique_lock<std::mutex> lock(r.mutex);
    r.woken.wait_for(lock, std::chrono::milliseconds(timeoutMs > 0 ? timeoutMs : 0), [&] { return r.wakeQueued; });
    r.wakeQueued = false;
}

void wake() {
    NullRecord& r = null();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.wakeQueued = true;
    r.woken.notify_one();
}

// A real front end says so once its display has gone or a signal asked it to stop.
bool hangUpRequested() { return false; }
// A front end whose player can leave it without an end (a page hidden) says so until the next press or key.
bool playerAway() { return false; }
// A front end that brings files of the game directory itself (the page) says which are on their way.
bool fileArriving(const char*) { return false; }

// A real tone device plays the queue's entries on a thread of its own, and wakes the game as each
// has been heard. This one hears them all at once.
void toneDeviceOpen() {}
void toneDeviceKick() {
    music::Entry entry;
    while (music::queueTake(entry)) music::queueDone();
    wake();
}

// A front end with a screen reader hands it the description; this one has none.
void speak(const SpokenScreen&) {}
void expectSpeech() {}
void screenStands() {}

void closeEndsAtOnce(bool) {}

// A real one hands the display back first, then shows the last line where the player sees it.
void endProcess(int status, const std::string& lastLine) {
    if (!lastLine.empty()) std::fprintf(status == 0 ? stdout : stderr, "%s\n", lastLine.c_str());
    host::endNow(status);
}

}  // namespace platform
