// The browser's tone device: the music queue rendered by the square synthesiser, played by the page.
#include <vector>

#include "platform/audio/square_synth.h"
#include "platform/music_queue.h"
#include "platform/platform.h"
#include "platform/web/tone_run.h"
#include "platform/web/web_page.h"
#include "platform/web/web_state.h"

namespace {

constexpr int kRate = 48000;  // the page opens its audio at this rate

audio::SquareSynth synth;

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
    std::vector<music::Entry> taken;
    music::Entry entry;
    while (music::queueTake(entry)) taken.push_back(entry);
    if (taken.empty()) return;
    web::ToneRun run = web::renderRun(synth, taken, vor_page_tone_continues());
    vor_page_tone_play(run.samples.data(), static_cast<int>(run.samples.size()), run.ends.data(),
                       static_cast<int>(run.ends.size()), kRate);
}

}  // namespace platform
