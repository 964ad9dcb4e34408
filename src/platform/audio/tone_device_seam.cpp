// The tone device of the terminal and SDL programs: SDL2's audio, or the silent real-time player.
#include <SDL.h>

#include "platform/audio/sdl_tone.h"
#include "platform/audio/silent_tone.h"
#include "platform/platform.h"

namespace platform {
namespace {
bool opened = false;
bool silent = false;
double lastKick = 0;
}  // namespace

void toneDeviceOpen() {
    if (opened) return;
    opened = true;
    // Quiet and harmless: no signal handlers of SDL's own, no log lines of its audio code.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "VOR");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, "Tones");
    SDL_LogSetPriority(SDL_LOG_CATEGORY_AUDIO, SDL_LOG_PRIORITY_CRITICAL);
    if (audio::sdlToneOpen()) return;
    silent = true;
    audio::silentToneStart();
}

void toneDeviceKick() {
    lastKick = monotonicSeconds();
    if (!silent && !audio::sdlToneKick()) {
        silent = true;  // the device went away while it rested: the same timings, silently
        audio::silentToneStart();
    }
    if (silent) audio::silentToneKick();
}

// The silent player sleeps by itself when it has nothing to play.
void toneDeviceRest() {
    if (opened && !silent) audio::sdlToneRest(monotonicSeconds() - lastKick);
}

}  // namespace platform
