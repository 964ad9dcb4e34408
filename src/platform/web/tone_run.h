// The samples of the entries handed to the page at one kick, with the offsets where each one ends.
#pragma once

#include <vector>

#include "platform/audio/square_synth.h"
#include "platform/music_queue.h"

namespace web {

struct ToneRun {
    std::vector<float> samples;
    std::vector<int> ends;  // one per entry, in samples from the run's start
};

// Renders `entries` right after what `synth` rendered last when `continues` (the phase and the
// fraction of a sample carried on), else as a new start of the voice.
ToneRun renderRun(audio::SquareSynth& synth, const std::vector<music::Entry>& entries, bool continues);

}  // namespace web
