// The square-wave voice rendered into samples: the music queue's entries played back to back,
// each exact to the sample, band-limited with PolyBLEP. Pure: no device, no clock, no threads.
#pragma once

#include <cstdint>

#include "platform/music_queue.h"

namespace audio {

// Hands the synthesiser its next entry; false when there is none yet.
using EntrySource = bool (*)(music::Entry& entry, void* context);

constexpr float kLevel = 0.2f;   // peak of the square, of full scale
constexpr int kMaxPending = 64;  // more than the queue can hold

struct SquareSynth {
    int rate = 48000;
    bool active = false;        // an entry is being rendered
    int frequency = 0;          // 0 while a silence plays
    int64_t samplesLeft = 0;    // of the entry being rendered
    int64_t carry = 0;          // fraction of a sample carried on, in timer cycles x rate
    double phase = 0;           // 0..1 of the square's period
    int64_t position = 0;       // samples rendered since the voice started
    int64_t ends[kMaxPending] = {};  // where rendered entries end, not yet reported heard
    int endHead = 0;
    int endCount = 0;
};

// The samples of an entry `steps` long, carrying the fraction left over in `carry`.
int64_t entrySamples(int steps, int rate, int64_t& carry);
// Renders `count` samples, taking entries from `source` as each one ends; silence when idle.
void synthRender(SquareSynth& synth, float* out, int count, EntrySource source, void* context);
// Takes off the oldest rendered entry that ended at or before `heardPosition` and gives where it
// ended; -1 when there is none.
int64_t synthTakeHeard(SquareSynth& synth, int64_t heardPosition);

}  // namespace audio
