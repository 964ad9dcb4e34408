// The SDL2 tone device: the audio callback renders the queue and reports entries once heard.
#include "platform/audio/sdl_tone.h"

#include <SDL.h>

#include <atomic>

#include "platform/audio/square_synth.h"

namespace audio {
namespace {

// Opened, closed and asked about on the keeper's thread; `synth` and `bufferSamples` are the
// callback's while the device is open. What other threads read (tests, tools) is atomic.
struct Device {
    std::atomic<SDL_AudioDeviceID> id{0};
    std::atomic<int> rate{0};           // the open device's sample rate, 0 when closed
    std::atomic<int> bufferSamples{0};  // samples per callback buffer, 0 when closed
    bool subsystem = false;             // SDL's audio is initialised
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
    int64_t handedOver = d->bufferSamples.load(std::memory_order_relaxed);
    while (synthTakeHeard(d->synth, d->synth.position - handedOver) >= 0) music::queueDone();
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
    SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (id == 0) return false;
    // The device starts paused: its callback first runs after the unpause, which takes the
    // device's lock, so it sees the voice set up here.
    d.synth = SquareSynth();
    d.synth.rate = have.freq;
    d.bufferSamples = have.samples;
    d.rate = have.freq;
    d.id = id;
    SDL_PauseAudioDevice(id, 0);
    return true;
}

void closeDevice(Device& d) {
    SDL_CloseAudioDevice(d.id);  // the callback has run for the last time when this returns
    d.id = 0;
    d.rate = 0;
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

int sdlToneRate() { return device().rate.load(); }
int sdlToneBufferSamples() { return device().bufferSamples.load(); }
void sdlToneObserve(StartObserver observer) { device().observer.store(observer); }

}  // namespace audio
