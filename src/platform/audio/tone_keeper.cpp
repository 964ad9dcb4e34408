// The keeper's thread: opens the SDL device when kicked, falls back on the silent player, and
// closes the device once the queue has stood empty for a while.
#include "platform/audio/tone_keeper.h"

#include <SDL.h>

#include <chrono>
#include <mutex>
#include <string_view>

#include "platform/audio/kicked_thread.h"
#include "platform/audio/sdl_tone.h"
#include "platform/audio/silent_tone.h"
#include "platform/audio/sound_system.h"
#include "platform/music_queue.h"

namespace audio {
namespace {

using Clock = std::chrono::steady_clock;
// How often an open device's queue is looked at; a closed device is never looked at.
constexpr auto kLookEvery = std::chrono::milliseconds(50);

struct Keeper : KickedThread {
    bool silent = false;  // the silent player took over
};

// Never destroyed: the thread may still be waiting while the process ends.
Keeper& keeper() {
    static Keeper& shared = *new Keeper;
    return shared;
}

// Opens the device for what was queued; true when an SDL device plays it.
bool bringUp(Keeper& k, std::unique_lock<std::mutex>& hold) {
    if (!k.silent) {
        hold.unlock();
        bool opened = soundSystemMayExistHere() && sdlToneOpen();
        hold.lock();
        if (opened) return true;
        k.silent = true;
        silentToneStart();
    }
    silentToneKick();
    return false;
}

// Waits while the device plays; closes it once the queue has been empty for quietCloseSeconds().
void closeWhenQuiet(Keeper& k, std::unique_lock<std::mutex>& hold) {
    const auto quietLength = std::chrono::duration<double>(quietCloseSeconds());
    Clock::time_point quietSince = Clock::now();
    bool quiet = false;
    while (!k.stopping) {
        k.wakeUp.wait_for(hold, kLookEvery);
        k.kicked = false;  // the open device pulls new entries by itself
        if (music::queueCount() > 0) {
            quiet = false;
        } else if (!quiet) {
            quiet = true;
            quietSince = Clock::now();
        } else if (Clock::now() - quietSince >= quietLength) {
            hold.unlock();  // a kick meanwhile must not wait for the driver; its entries wait whole
            bool closed = sdlToneCloseIfQuiet();
            hold.lock();
            if (closed) return;
        }
    }
}

void run() {
    Keeper& k = keeper();
    std::unique_lock<std::mutex> hold(k.lock);
    while (!k.stopping) {
        k.wakeUp.wait(hold, [&] { return k.kicked || k.stopping; });
        if (k.stopping) break;
        k.kicked = false;
        if (bringUp(k, hold)) closeWhenQuiet(k, hold);
    }
    SDL_TLSCleanup();  // SDL's error text of this thread
}

}  // namespace

double quietCloseSeconds() {
    const char* driver = SDL_GetCurrentAudioDriver();
    return driver && std::string_view(driver) == "disk" ? kRecordingCloseSeconds : kQuietCloseSeconds;
}

void keeperKick() { keeper().kick(run); }

bool keeperSilent() {
    Keeper& k = keeper();
    std::lock_guard<std::mutex> hold(k.lock);
    return k.silent;
}

void keeperStop() {
    Keeper& k = keeper();
    if (!k.stop()) return;
    std::lock_guard<std::mutex> hold(k.lock);
    k.silent = false;
    sdlToneClose();
    silentToneStop();
}

}  // namespace audio
