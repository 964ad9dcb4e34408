// One kick's entries rendered by the square synthesiser in one piece, their ends counted alike.
#include "platform/web/tone_run.h"

#include <cstddef>
#include <cstdint>

namespace web {
namespace {

struct Feed {
    const std::vector<music::Entry>* entries;
    size_t next = 0;
};

bool fromFeed(music::Entry& entry, void* context) {
    Feed& feed = *static_cast<Feed*>(context);
    if (feed.next == feed.entries->size()) return false;
    entry = (*feed.entries)[feed.next++];
    return true;
}

}  // namespace

ToneRun renderRun(audio::SquareSynth& synth, const std::vector<music::Entry>& entries, bool continues) {
    if (!continues) synth = audio::SquareSynth{.rate = synth.rate};
    ToneRun run;
    int64_t carry = synth.carry, count = 0;
    for (const music::Entry& entry : entries) {
        count += audio::entrySamples(entry.steps, synth.rate, carry);
        run.ends.push_back(static_cast<int>(count));
    }
    run.samples.assign(static_cast<size_t>(count), 0.0f);
    synth.endCount = 0;  // the page reports the ends; the synthesiser's own list is not kept
    Feed feed{&entries};
    audio::synthRender(synth, run.samples.data(), static_cast<int>(count), fromFeed, &feed);
    return run;
}

}  // namespace web
