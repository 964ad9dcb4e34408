// The SDL2 tone device: the audio callback renders the queue and reports entries once heard.
#include "platform/audio/sdl_tone.h"

#include <SDL.h>

#include <atomic>

#include "platform/audio/square_synth.h"

namespace audio {
namespace {

struct Device {
    SDL_AudioDeviceID id = 0;
    int bufferSamples = 0;
    bool resting = false;  // paused by the game thread, which alone pauses and resumes it
    SquareSynth synth;
    std::atomic<StartObserver> observer{nullptr};
};

// Never destroyed: the callback may still run while the process ends.
Device& device() {
    static Device& shared = *new Device;
    return shared;
}

bool takeFromQueue(music::Entry& entry, void* context) {
    if (!music::queueTake(entry)) return false;
    auto* d = static_cast<Device*>(context);
    if (StartObserver observe = d->observer.load(std::memory_order_relaxed)) observe(d->synth.position, entry);
    return true;
}

void fill(void* context, Uint8* stream, int bytes) {
    auto* d = static_cast<Device*>(context);
    // By the time the device asks for more, all but the buffer handed over last has been heard.
    while (synthTakeHeard(d->synth, d->synth.position - d->bufferSamples) >= 0) music::queueDone();
    synthRender(d->synth, reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)),
                takeFromQueue, d);
}

}  // namespace

namespace {

// Opens the device itself, the audio subsystem being up; false when there is none to open.
bool openDevice(Device& d) {
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    // 5 ms: the queue learns of each end within that. The size is not left to the driver: SDL's
    // dummy driver, allowed to change it, hands the callback more than it allocated.
    want.samples = 240;
    want.callback = fill;
    want.userdata = &d;
    SDL_AudioSpec have{};
    d.id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (d.id == 0) return false;
    d.synth = SquareSynth();
    d.synth.rate = have.freq;
    d.bufferSamples = have.samples;
    SDL_PauseAudioDevice(d.id, 0);
    return true;
}

}  // namespace

bool sdlToneOpen() {
    Device& d = device();
    if (d.id != 0) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (openDevice(d)) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

void closeDevice(Device& d) {
    SDL_CloseAudioDevice(d.id);
    d.id = 0;
    // Whatever was rendered has been heard or never will be: free its places.
    while (synthTakeHeard(d.synth, INT64_MAX) >= 0) music::queueDone();
}

// An open device keeps SDL's audio thread waking for every buffer, paused or not; after a while
// with nothing to play it is closed, and opened again for the next sound.
void sdlToneRest(double idleSeconds) {
    Device& d = device();
    if (d.id == 0 || music::queueCount() > 0 || idleSeconds < kRestAfterSeconds) return;
    closeDevice(d);
    d.resting = true;
}

bool sdlToneKick() {
    Device& d = device();
    if (!d.resting) return true;
    d.resting = false;
    return openDevice(d);
}

bool sdlToneResting() { return device().resting; }

void sdlToneClose() {
    Device& d = device();
    if (d.id == 0 && !d.resting) return;
    if (d.id != 0) closeDevice(d);
    d.resting = false;  // a resting device closed its own device but keeps the subsystem
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    d.bufferSamples = 0;
}

int sdlToneRate() { return device().id != 0 ? device().synth.rate : 0; }
int sdlToneBufferSamples() { return device().bufferSamples; }
void sdlToneObserve(StartObserver observer) { device().observer.store(observer); }

}  // namespace audio
