// The browser's tone device: the music queue rendered by the square synthesiser, played by the page.
#include <vector>

#include "platform/audio/square_synth.h"
#include "platform/music_queue.h"
#include "platform/platform.h"
#include "platform/web/web_page.h"
#include "platform/web/web_state.h"

namespace {

constexpr int kRate = 48000;  // the page opens its audio at this rate

audio::SquareSynth synth;
std::vector<music::Entry> taken;
size_t next = 0;
std::vector<float> samples;
std::vector<int> ends;

bool fromTaken(music::Entry& entry, void*) {
    if (next == taken.size()) return false;
    entry = taken[next++];
    return true;
}

}  // namespace

namespace web {

void takeHeardTones() {
    for (int heard = vor_page_tone_heard(); heard > 0; --heard) music::queueDone();
}

}  // namespace web

namespace platform {

void toneDeviceOpen() { synth.rate = kRate; }

// Every entry not yet taken is rendered at once and handed to the page, which plays the samples
// right after the last ones when those are still playing, so that a tune never has a seam.
void toneDeviceKick() {
    taken.clear();
    next = 0;
    music::Entry entry;
    while (music::queueTake(entry)) taken.push_back(entry);
    if (taken.empty()) return;
    if (!vor_page_tone_continues()) synth = audio::SquareSynth{.rate = kRate};
    int64_t carry = synth.carry, count = 0;
    ends.clear();
    for (const music::Entry& e : taken) {
        count += audio::entrySamples(e.steps, kRate, carry);
        ends.push_back(static_cast<int>(count));
    }
    samples.assign(static_cast<size_t>(count), 0.0f);
    synth.endCount = 0;  // the page reports the ends; the synthesiser's own list is not used
    audio::synthRender(synth, samples.data(), static_cast<int>(count), fromTaken, nullptr);
    vor_page_tone_play(samples.data(), static_cast<int>(count), ends.data(), static_cast<int>(ends.size()), kRate);
}

}  // namespace platform
