// The seam's promises, checked in order; the first one broken ends the program with its reason.
#include "platform/conformance/seam_check.h"

#include <chrono>
#include <cstdio>
#include <string>

#include "platform/keystrokes.h"
#include "platform/platform.h"
#include "platform/video_memory.h"
#ifndef SEAMCHECK_ONE_THREAD
#include <thread>
#endif

namespace {

// For the program: the page the front end shows.
uint8_t video[platform::kVideoBytes];

// Row 1 says what the check waits for, and the wait shows it.
void say(const std::string& text) {
    for (int column = 1; column <= platform::kScreenColumns; ++column) {
        size_t at = static_cast<size_t>(column - 1);
        video[platform::cellOffset(1, column)] = at < text.size() ? static_cast<uint8_t>(text[at]) : ' ';
        video[platform::cellOffset(1, column) + 1] = 0x1F;
    }
    platform::waitForInput(0);
}

[[noreturn]] void broken(const std::string& what) { platform::endProcess(1, "seam check: " + what); }

double since(double start) { return platform::monotonicSeconds() - start; }

// What a key is, in print: "q", or "\0" and its scan code as "scan 59".
std::string shown(const std::string& key) {
    return key.size() == 2 && key[0] == '\0' ? "scan " + std::to_string(static_cast<unsigned char>(key[1])) : key;
}

void checkWaits() {
    // A wait with nothing to take in blocks until its timeout: a second of 0.2 s waits is a few of them.
    double start = platform::monotonicSeconds();
    int waits = 0;
    while (since(start) < 1.0) {
        platform::waitForInput(200);
        ++waits;
    }
    if (waits > 25) broken("waitForInput(200) returned " + std::to_string(waits) + " times in a second");
    start = platform::monotonicSeconds();
    platform::waitForInput(0);
    if (since(start) > 1.0) broken("waitForInput(0) blocked");
    // A wake before the wait ends it at once: none is lost.
    platform::wake();
    start = platform::monotonicSeconds();
    platform::waitForInput(10000);
    if (since(start) > 2.0) broken("a wake before the wait did not end it");
#ifndef SEAMCHECK_ONE_THREAD
    // A wake from another thread ends the wait it comes during.
    auto began = std::chrono::steady_clock::now();
    std::thread waker([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        platform::wake();
    });
    platform::waitForInput(10000);
    waker.join();
    if (std::chrono::steady_clock::now() - began > std::chrono::seconds(5)) broken("a wake from another thread did not end the wait");
#endif
}

void checkPointer() {
    platform::pointerWarp(8 * 39, 8 * 12);
    platform::PointerState warped = platform::pointerRead();
    if (warped.x != 8 * 39 || warped.y != 8 * 12) broken("pointerWarp(312, 96) left the pointer at " + std::to_string(warped.x) + ", " + std::to_string(warped.y));
    say(seamcheck::kAskClick);
    const int x = 8 * (seamcheck::kClickColumn - 1), y = 8 * (seamcheck::kClickRow - 1);
    for (;;) {
        platform::ReleaseReport released = platform::pointerReadReleases(0);
        if (released.count == 0) {
            platform::waitForInput(60000);
            continue;
        }
        if (released.x != x || released.y != y)
            broken("the click was released at " + std::to_string(released.x) + ", " + std::to_string(released.y) +
                   ", not " + std::to_string(x) + ", " + std::to_string(y));
        if (platform::pointerRead().buttons & 1) broken("the left button is still down after its release");
        return;
    }
}

void checkKeys() {
    say(seamcheck::kAskKeys);
    std::string keys[2];
    // Keys taken in by say()'s wait are no news to the next wait: they are polled before it blocks.
    for (int taken = 0;;) {
        for (std::string key = platform::keyPoll(); !key.empty() && taken < 2; key = platform::keyPoll()) keys[taken++] = key;
        if (taken == 2) break;
        platform::waitForInput(60000);
    }
    if (keys[0] != "q" || keys[1] != keystroke::kF1) broken("q and F1 came as " + shown(keys[0]) + " and " + shown(keys[1]));
}

}  // namespace

namespace platform {
const uint8_t* videoMemory() { return video; }
}  // namespace platform

namespace seamcheck {

void run() {
    platform::displayOpen();
    say("SEAM CHECK");
    checkWaits();
    bool pointer = platform::pointerDetect() > 0;
    if (pointer) checkPointer();
    if (pointer || platform::keyboardPresent()) checkKeys();
    say("DONE");
    platform::endProcess(0, kKept);
}

}  // namespace seamcheck
