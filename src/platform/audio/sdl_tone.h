// The tone device on SDL2's audio: the square-wave voice played from the audio callback.
#pragma once

#include <cstdint>

#include "platform/music_queue.h"

namespace audio {

// Opens the default audio device (the audio subsystem only, no window) and starts the voice,
// which pulls the music queue from then on; true at once when it is open already. False when SDL
// finds no device it can open. It may take a while (a driver's probe): not for the game thread.
bool sdlToneOpen();
// Closes the device when nothing is queued, keeping the audio subsystem for the next open, so
// that an open device's thread stops waking for every buffer. Entries queued meanwhile stay in
// the queue for the next open. False when something was queued.
bool sdlToneCloseIfQuiet();
// Stops the voice and closes the device and the audio subsystem (tests and tools).
void sdlToneClose();
// Observers for the tests and benchmarks (the programs' link drops them):
// the sample rate the device was opened at, 0 when closed; this and the next may be asked on any thread.
int sdlToneRate();
// Samples per callback buffer, 0 when closed.
int sdlToneBufferSamples();
// Called from the audio thread as each entry starts, with its first sample's stream position.
using StartObserver = void (*)(int64_t position, const music::Entry& entry);
void sdlToneObserve(StartObserver observer);

}  // namespace audio
