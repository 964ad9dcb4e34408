// Tones and tunes: music strings and tones queued for the tone device, in the two modes.
#include "screen/sound.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/music_queue.h"
#include "platform/platform.h"
#include "screen/sound_notes.h"

namespace {

// For the program: the music strings' settings and whether the tone device has been readied.
struct SoundRecord {
    MusicReader reader;  // the mode, length and octave the last string left behind
    bool deviceOpen = false;
};
SoundRecord sound;

// Long enough for `steps` to pass; the device wakes the game sooner when the queue moves.
int timeoutFor(int64_t steps) {
    return static_cast<int>(std::ceil(static_cast<double>(steps) * music::kStepSeconds * 1000.0)) + 1;
}

void append(music::Entry entry) {
    if (!sound.deviceOpen) {
        platform::toneDeviceOpen();
        sound.deviceOpen = true;
    }
    while (!music::queueAppend(entry)) platform::waitForInput(timeoutFor(music::queueHeadSteps()));
    platform::toneDeviceKick();
}

void waitForEmptyQueue() {
    for (int64_t left = music::queueStepsLeft(); left > 0; left = music::queueStepsLeft()) {
        platform::waitForInput(timeoutFor(left));
    }
}

}  // namespace

void playMusic(std::string_view music, float lengthScale) {
    std::vector<music::Entry> entries;
    readMusic(music, sound.reader, entries);
    for (music::Entry& entry : entries) {
        if (lengthScale < 1.0f) entry.steps = std::max(1, static_cast<int>(std::lround(entry.steps * lengthScale)));
        append(entry);
    }
    if (sound.reader.foreground) waitForEmptyQueue();
}

void playTone(int frequency, double ticks) {
    if (sound.reader.foreground) waitForEmptyQueue();
    int steps = toneSteps(ticks);
    if (steps > 0) append({frequency, steps});
}

void toneEffect(int effect) {
    if (effect == 1) {
        for (int frequency = 500; frequency <= 1000; frequency += 100) playTone(frequency, 0.1);
    } else if (effect == 4) {
        for (int frequency = 200; frequency <= 300; frequency += 5) playTone(frequency, 0.1);
    }
}

void resetSound() {
    music::queueClear();
    sound = SoundRecord{};
}
