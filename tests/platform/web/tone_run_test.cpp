// The browser's tone runs: a tune handed over a few entries at a time sounds as one piece.
#include "platform/web/tone_run.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Entries = std::vector<music::Entry>;

// The whole tune rendered by the synthesiser in one call, and where its entries end.
web::ToneRun inOnePiece(const Entries& tune) {
    audio::SquareSynth synth;
    web::ToneRun whole;
    size_t next = 0;
    struct Feed {
        const Entries* tune;
        size_t* next;
    } feed{&tune, &next};
    auto source = [](music::Entry& entry, void* context) {
        Feed& f = *static_cast<Feed*>(context);
        if (*f.next == f.tune->size()) return false;
        entry = (*f.tune)[(*f.next)++];
        return true;
    };
    int64_t carry = 0, count = 0;
    for (const music::Entry& entry : tune) count += audio::entrySamples(entry.steps, synth.rate, carry);
    whole.samples.assign(static_cast<size_t>(count), 0.0f);
    audio::synthRender(synth, whole.samples.data(), static_cast<int>(count), source, &feed);
    for (int64_t end; (end = audio::synthTakeHeard(synth, count)) >= 0;) whole.ends.push_back(static_cast<int>(end));
    return whole;
}

const Entries kTune = {{440, 7}, {440, 3}, {0, 2}, {523, 1}, {659, 5}, {0, 1}, {880, 11}};

TEST(ToneRun, ATuneHandedOverInPiecesIsTheSamplesAndEndsOfOnePiece) {
    const std::vector<std::vector<size_t>> splits = {{7}, {1, 1, 1, 1, 1, 1, 1}, {2, 3, 2}, {6, 1}};
    web::ToneRun whole = inOnePiece(kTune);
    for (const std::vector<size_t>& split : splits) {
        audio::SquareSynth synth;
        web::ToneRun joined;
        size_t first = 0;
        for (size_t size : split) {
            Entries piece(kTune.begin() + first, kTune.begin() + first + size);
            web::ToneRun run = web::renderRun(synth, piece, first > 0);
            for (int end : run.ends) joined.ends.push_back(end + static_cast<int>(joined.samples.size()));
            joined.samples.insert(joined.samples.end(), run.samples.begin(), run.samples.end());
            first += size;
        }
        EXPECT_EQ(joined.ends, whole.ends) << "pieces of " << split.size();
        EXPECT_EQ(joined.samples, whole.samples) << "pieces of " << split.size();
    }
}

TEST(ToneRun, AfterAPauseTheVoiceStartsAfresh) {
    audio::SquareSynth synth;
    web::renderRun(synth, {{523, 3}}, false);  // ends on a tone, with a fraction of a sample carried
    web::ToneRun again = web::renderRun(synth, {{523, 3}}, false);
    audio::SquareSynth fresh;
    web::ToneRun first = web::renderRun(fresh, {{523, 3}}, false);
    EXPECT_EQ(again.samples, first.samples);
    EXPECT_EQ(again.ends, first.ends);
}

}  // namespace
