// The scripted tone device: plays the music queue on the virtual clock and records every entry.
#include "platform/music_queue.h"
#include "platform/platform.h"
#include "platform/scripted/scripted.h"

namespace scripted {
namespace {

struct Player {
    std::vector<Tone> recorded;
    bool playing = false;
    double end = 0;  // when the entry playing ends
};

Player player;

// Takes the next entry, starting at `start`; false when the queue has no more.
bool startNext(double start) {
    music::Entry entry;
    if (!music::queueTake(entry)) return false;
    player.recorded.push_back({start, entry.frequency, entry.steps});
    player.playing = true;
    player.end = start + entry.steps * music::kStepSeconds;
    return true;
}

}  // namespace

const std::vector<Tone>& tones() { return player.recorded; }

void toneAdvanceTo(double time) {
    // Entries follow one another with no gap, each from the exact end of the one before.
    while (player.playing && player.end <= time) {
        player.playing = false;
        music::queueDone();
        startNext(player.end);
    }
}

double toneNextEnd() { return player.playing ? player.end : -1; }

void resetTones() { player = Player(); }

}  // namespace scripted

namespace platform {
void toneDeviceOpen() {}
void toneDeviceKick() {
    if (!scripted::player.playing) scripted::startNext(scripted::now());
}
}  // namespace platform
