// The tone device on SDL2's audio: the square-wave voice played from the audio callback.
#pragma once

#include <cstdint>

#include "platform/music_queue.h"

namespace audio {

// Opens the default audio device (the audio subsystem only, no window) and starts the voice,
// which pulls the music queue from then on. False when SDL finds no device it can open.
bool sdlToneOpen();
// The game is idle: once everything queued has been heard and nothing was queued for
// kRestAfterSeconds, the device is closed. A kick opens it again; false when that fails.
constexpr double kRestAfterSeconds = 5.0;
void sdlToneRest(double idleSeconds);
bool sdlToneKick();
bool sdlToneResting();
// Stops the voice and closes the device (tests and tools).
void sdlToneClose();
// The sample rate the device was opened at, 0 when closed.
int sdlToneRate();
// Samples per callback buffer, 0 when closed.
int sdlToneBufferSamples();
// Called from the audio thread as each entry starts, with its first sample's stream position.
using StartObserver = void (*)(int64_t position, const music::Entry& entry);
void sdlToneObserve(StartObserver observer);

}  // namespace audio
