// The music queue between the game and the tone device: 38 entries played strictly in order.
// The game appends; the device takes entries to play and reports each one heard to its end.
// Every function may be called from any thread; each holds the queue's lock only briefly.
#pragma once

#include <cstdint>

namespace music {

// A tone (frequency in Hz) or a silence (frequency 0), `steps` device steps long.
struct Entry {
    int frequency = 0;
    int steps = 0;
};

constexpr int kQueueCapacity = 38;
// One device step: 3072 cycles of the 1193182 Hz timer clock, about 2.575 ms.
constexpr int64_t kStepCycles = 3072;
constexpr int64_t kTimerHz = 1193182;
constexpr double kStepSeconds = static_cast<double>(kStepCycles) / kTimerHz;

// --- Game side ------------------------------------------------------------------------------
// False when all 38 entries are in use.
bool queueAppend(Entry entry);
// Entries not yet heard to their end, the one playing included.
int queueCount();
// Steps of every entry not yet heard to its end: the most time the queue still needs.
int64_t queueStepsLeft();
// Steps of the oldest entry not yet heard (0 when empty): the longest wait for a free entry.
int queueHeadSteps();
// Everything dropped (tests).
void queueClear();

// --- Device side ----------------------------------------------------------------------------
// The next entry the device has not taken yet; false when there is none. It keeps its place in
// the queue until queueDone.
bool queueTake(Entry& entry);
// The oldest taken entry has been heard to its end: its place is freed and the game woken.
void queueDone();

}  // namespace music
