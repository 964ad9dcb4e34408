// The square-wave synthesiser rendered off-line: lengths to the sample, pitch, band limit.
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/square_synth.h"
#include "platform/audio/signal_probe.h"

namespace {

// A queue read through an index. The index lives here and not in the synthesiser, so it carries
// over from buffer to buffer, and entries may be appended between renders.
struct Source {
    std::vector<music::Entry> entries;
    std::size_t next = 0;
};

// Matches the synthesiser's callback, with the Source passed as the untyped context. At the end it
// returns false and moves nothing, so an entry added later is still delivered by the next call.
bool takeNext(music::Entry& entry, void* context) {
    auto* source = static_cast<Source*>(context);
    if (source->next == source->entries.size()) return false;
    entry = source->entries[source->next++];
    return true;
}

// Renders `total` samples in buffers of `buffer`, as an audio callback would.
std::vector<float> render(audio::SquareSynth& synth, Source& source, int64_t total, int buffer) {
    std::vector<float> out(total);
    for (int64_t at = 0; at < total; at += buffer) {
        // The last buffer may be short: 8000 samples in buffers of 4096 give 4096 and then 3904.
        int n = static_cast<int>(std::min<int64_t>(buffer, total - at));
        audio::synthRender(synth, out.data() + at, n, takeNext, &source);
    }
    return out;
}

// Where each entry ends: the exact time of the steps so far, rounded down to a sample.
int64_t exactEnd(int64_t steps, int rate) { return steps * music::kStepCycles * rate / music::kTimerHz; }

// The rendered sound must not depend on how it is cut into buffers. One second is rendered,
// leaving room after the tune to check for silence.
TEST(SquareSynth, EntriesEndExactlyOnTheirSampleAtEveryRateAndBuffer) {
    const int kRates[] = {8000, 22050, 44100, 48000, 96000};
    const int kBuffers[] = {1, 64, 256, 4096};
    Source tune{{{165, 87}, {0, 12}, {82, 87}, {0, 12}, {2093, 43}, {0, 6}, {500, 2}, {600, 2}, {3000, 22},
                 {0, 1}, {7902, 1}}};
    for (int rate : kRates) {
        for (int buffer : kBuffers) {
            SCOPED_TRACE(testing::Message() << rate << " Hz, buffers of " << buffer);
            audio::SquareSynth synth;
            synth.rate = rate;
            // A fresh copy, because rendering moves the index to the end.
            Source source = tune;
            std::vector<float> out = render(synth, source, rate, buffer);
            int64_t steps = 0;
            for (const music::Entry& entry : tune.entries) {
                // Both ends come from the running total of steps. Adding up rounded lengths would
                // gather an error with every entry.
                int64_t start = exactEnd(steps, rate);
                steps += entry.steps;
                int64_t end = exactEnd(steps, rate);
                // One sample early the end is not yet reported; at its sample it is returned once
                // and taken off. The ends come out in order, though the whole tune was rendered
                // beforehand.
                EXPECT_EQ(audio::synthTakeHeard(synth, end - 1), -1);
                EXPECT_EQ(audio::synthTakeHeard(synth, end), end);
                if (entry.frequency == 0) {
                    EXPECT_EQ(audiotest::peak(out, start, end), 0.0);
                } else {
                    EXPECT_GT(audiotest::peak(out, start, end), 0.5 * audio::kLevel);
                }
            }
            EXPECT_EQ(audio::synthTakeHeard(synth, INT64_MAX), -1);
            EXPECT_EQ(audiotest::peak(out, exactEnd(steps, rate), rate), 0.0);
            EXPECT_EQ(synth.position, rate);
        }
    }
}

TEST(SquareSynth, LongRunsDoNotDrift) {
    // 2000 tones of 1 step: any rounding kept per entry would be off by hundreds of samples.
    audio::SquareSynth synth;
    synth.rate = 44100;
    Source source;
    for (int i = 0; i < 2000; ++i) source.entries.push_back({i % 2 ? 440 : 0, 1});
    std::vector<float> out(512);
    int64_t last = -1;
    for (int buffer = 0; buffer < 44100 * 6 / 512; ++buffer) {
        audio::synthRender(synth, out.data(), 512, takeNext, &source);
        // One buffer can finish several entries, so ends are taken until -1 says there are no more
        // up to this position.
        for (int64_t end; (end = audio::synthTakeHeard(synth, synth.position)) >= 0;) last = end;
    }
    EXPECT_EQ(last, exactEnd(2000, 44100));
}

TEST(SquareSynth, FundamentalWithinOnePercent) {
    const int kFrequencies[] = {65, 82, 110, 165, 200, 262, 440, 500, 1000, 1760, 2093, 3000, 4186, 7902};
    for (int rate : {44100, 48000}) {
        for (int frequency : kFrequencies) {
            SCOPED_TRACE(testing::Message() << frequency << " Hz at " << rate);
            audio::SquareSynth synth;
            synth.rate = rate;
            Source source{{{frequency, 87}}};
            std::vector<float> out = render(synth, source, rate / 2, 256);
            // Measured only over the 87 steps of the tone, since the half second rendered goes on
            // into silence.
            double measured = audiotest::fundamental(out, 0, exactEnd(87, rate), rate);
            EXPECT_NEAR(measured, frequency, frequency * 0.01);
        }
    }
}

// The 5th lies at 35200 Hz and 48000 - 35200 = 12800; the 7th lies at 49280 Hz and 49280 - 48000 =
// 1280. The 3rd, at 21120 Hz, is below half the rate and may stay.
TEST(SquareSynth, HarmonicsAboveHalfTheRateDoNotFoldBack) {
    // At 48 kHz the 5th and 7th harmonics of 7040 Hz would fold to 12800 and 1280 Hz.
    audio::SquareSynth synth;
    Source source{{{7040, 400}}};
    std::vector<float> out = render(synth, source, 2 * 48000, 256);
    int64_t end = exactEnd(400, 48000);
    double fundamental = audiotest::lineAmplitude(out, 0, end, 7040, 48000);
    // The fundamental of a square wave is 4/pi times its level, about 1.27.
    EXPECT_NEAR(fundamental, 4 / 3.14159265 * audio::kLevel, 0.3 * audio::kLevel);
    for (double alias : {12800.0, 1280.0}) {
        SCOPED_TRACE(alias);
        // In a plain square wave these harmonics have 1/5 and 1/7 of the fundamental, 20 and 14
        // percent, so a limit of 6 percent tells them apart from a band-limited one.
        EXPECT_LT(audiotest::lineAmplitude(out, 0, end, alias, 48000), fundamental * 0.06);
    }
}

TEST(SquareSynth, IdleVoiceIsSilentAndStartsTheNextEntryAtOnce) {
    audio::SquareSynth synth;
    Source source;
    std::vector<float> out = render(synth, source, 1000, 100);
    EXPECT_EQ(audiotest::peak(out, 0, 1000), 0.0);
    source.entries.push_back({440, 10});
    out = render(synth, source, 2000, 100);
    // A period of 440 Hz is about 109 samples at 48 kHz, so the first 50 lie within the first half
    // wave and a late start would show.
    EXPECT_GT(audiotest::peak(out, 0, 50), 0.5 * audio::kLevel);
    // Idle samples count in the position: the entry starts at 1000, after the silent render, and
    // its end is counted from there.
    EXPECT_EQ(audio::synthTakeHeard(synth, INT64_MAX), 1000 + exactEnd(10, 48000));
}

}  // namespace
