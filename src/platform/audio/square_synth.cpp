// The square-wave synthesiser: entry lengths carried to the sample, PolyBLEP edges.
#include "platform/audio/square_synth.h"

#include <algorithm>
#include <cmath>

namespace audio {
namespace {

// The PolyBLEP residual for an edge at phase 0 with a phase increment of dt.
double polyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

void renderTone(SquareSynth& synth, float* out, int count) {
    double dt = static_cast<double>(synth.frequency) / synth.rate;
    double t = synth.phase;
    for (int i = 0; i < count; ++i) {
        double value = t < 0.5 ? 1.0 : -1.0;
        value += polyBlep(t, dt);
        value -= polyBlep(std::fmod(t + 0.5, 1.0), dt);
        out[i] = static_cast<float>(value) * kLevel;
        t += dt;
        if (t >= 1.0) t -= 1.0;
    }
    synth.phase = t;
}

void finishEntry(SquareSynth& synth) {
    synth.active = false;
    if (synth.endCount == kMaxPending) return;  // never: the queue holds fewer
    synth.ends[(synth.endHead + synth.endCount) % kMaxPending] = synth.position;
    ++synth.endCount;
}

bool startEntry(SquareSynth& synth, EntrySource source, void* context) {
    music::Entry entry;
    if (!source(entry, context)) {
        synth.carry = 0;  // the next entry starts a new run
        return false;
    }
    // A tone after a silence starts its period afresh; from tone to tone the phase runs on.
    if (synth.frequency == 0) synth.phase = 0;
    synth.frequency = entry.frequency;
    synth.samplesLeft = entrySamples(entry.steps, synth.rate, synth.carry);
    synth.active = true;
    return true;
}

}  // namespace

int64_t entrySamples(int steps, int rate, int64_t& carry) {
    int64_t scaled = static_cast<int64_t>(steps) * music::kStepCycles * rate + carry;
    carry = scaled % music::kTimerHz;
    return scaled / music::kTimerHz;
}

void synthRender(SquareSynth& synth, float* out, int count, EntrySource source, void* context) {
    int done = 0;
    while (done < count) {
        if (synth.active && synth.samplesLeft == 0) finishEntry(synth);
        if (!synth.active && !startEntry(synth, source, context)) {
            for (int i = done; i < count; ++i) out[i] = 0.0f;
            synth.position += count - done;
            synth.frequency = 0;
            return;
        }
        int n = static_cast<int>(std::min<int64_t>(synth.samplesLeft, count - done));
        if (synth.frequency > 0) {
            renderTone(synth, out + done, n);
        } else {
            for (int i = 0; i < n; ++i) out[done + i] = 0.0f;
        }
        done += n;
        synth.samplesLeft -= n;
        synth.position += n;
    }
    if (synth.active && synth.samplesLeft == 0) finishEntry(synth);
}

int64_t synthTakeHeard(SquareSynth& synth, int64_t heardPosition) {
    if (synth.endCount == 0 || synth.ends[synth.endHead] > heardPosition) return -1;
    int64_t end = synth.ends[synth.endHead];
    synth.endHead = (synth.endHead + 1) % kMaxPending;
    --synth.endCount;
    return end;
}

}  // namespace audio
