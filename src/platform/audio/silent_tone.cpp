// The silent tone device: a thread on the monotonic clock that frees each entry at its end.
#include "platform/audio/silent_tone.h"

#include <chrono>
#include <mutex>

#include "platform/audio/kicked_thread.h"
#include "platform/music_queue.h"

namespace audio {
namespace {

using Clock = std::chrono::steady_clock;

using Player = KickedThread;

// Never destroyed: the thread may still be waiting while the process ends.
Player& player() {
    static Player& shared = *new Player;
    return shared;
}

// The time `cycles` timer cycles take, to the nanosecond, without overflowing.
Clock::duration cyclesTime(int64_t cycles) {
    int64_t ns = cycles / music::kTimerHz * 1000000000 + cycles % music::kTimerHz * 1000000000 / music::kTimerHz;
    return std::chrono::duration_cast<Clock::duration>(std::chrono::nanoseconds(ns));
}

// Plays entries back to back from `start` as long as the queue has more; each end is counted
// from the start of the run, so the run never drifts.
void playRun(Player& p, std::unique_lock<std::mutex>& hold, Clock::time_point start) {
    int64_t cycles = 0;
    music::Entry entry;
    while (!p.stopping && music::queueTake(entry)) {
        cycles += static_cast<int64_t>(entry.steps) * music::kStepCycles;
        Clock::time_point end = start + cyclesTime(cycles);
        p.wakeUp.wait_until(hold, end, [&] { return p.stopping; });
        music::queueDone();
    }
}

void run() {
    Player& p = player();
    std::unique_lock<std::mutex> hold(p.lock);
    while (!p.stopping) {
        playRun(p, hold, Clock::now());
        p.wakeUp.wait(hold, [&] { return p.kicked || p.stopping; });
        p.kicked = false;
    }
}

}  // namespace

void silentToneStart() { player().kick(run); }

void silentToneKick() { player().kick(nullptr); }

void silentToneStop() { player().stop(); }

}  // namespace audio
