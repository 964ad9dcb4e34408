// The SDL2 tone device: the audio callback renders the queue and reports entries once heard.
#include "platform/audio/sdl_tone.h"

#include <SDL.h>

#include <atomic>

#include "platform/audio/square_synth.h"

namespace audio {
namespace {

struct Device {
    std::atomic<SDL_AudioDeviceID> id{0};  // read by tests and tools on other threads
    int bufferSamples = 0;
    bool subsystem = false;         // SDL's audio is initialised
    std::atomic<bool> refusing{false};  // about to close: the callback takes no new entry
    SquareSynth synth;
    std::atomic<StartObserver> observer{nullptr};
};

// Never destroyed: the callback may still run while the process ends.
Device& device() {
    static Device& shared = *new Device;
    return shared;
}

bool takeFromQueue(music::Entry& entry, void* context) {
    auto* d = static_cast<Device*>(context);
    if (d->refusing.load(std::memory_order_relaxed) || !music::queueTake(entry)) return false;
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

void closeDevice(Device& d) {
    SDL_CloseAudioDevice(d.id);
    d.id = 0;
    d.bufferSamples = 0;
    d.refusing = false;
    // Whatever was rendered has been heard or never will be: free its places.
    while (synthTakeHeard(d.synth, INT64_MAX) >= 0) music::queueDone();
}

}  // namespace

bool sdlToneOpen() {
    Device& d = device();
    if (d.id != 0) return true;
    if (!d.subsystem && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    d.subsystem = true;
    if (openDevice(d)) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    d.subsystem = false;
    return false;
}

// With the callback held off, an empty queue has nothing taken either; from then on the callback
// takes nothing, so whatever is queued next waits whole for the next open.
bool sdlToneCloseIfQuiet() {
    Device& d = device();
    if (d.id == 0) return true;
    SDL_LockAudioDevice(d.id);
    bool quiet = music::queueCount() == 0;
    if (quiet) d.refusing = true;
    SDL_UnlockAudioDevice(d.id);
    if (quiet) closeDevice(d);
    return quiet;
}

void sdlToneClose() {
    Device& d = device();
    if (d.id != 0) closeDevice(d);
    if (d.subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    d.subsystem = false;
}

int sdlToneRate() { return device().id != 0 ? device().synth.rate : 0; }
int sdlToneBufferSamples() { return device().bufferSamples; }
void sdlToneObserve(StartObserver observer) { device().observer.store(observer); }

}  // namespace audio
