// The tone device of the terminal and SDL programs: SDL2's audio, or the silent real-time player,
// both brought up by the keeper's thread.
#include <SDL.h>

#include "platform/audio/tone_keeper.h"
#include "platform/host/session_bus.h"
#include "platform/platform.h"

namespace platform {

void toneDeviceOpen() {
    // Quiet and harmless: no signal handlers of SDL's own, no log lines of its audio code.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "VOR");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, "Tones");
    SDL_LogSetPriority(SDL_LOG_CATEGORY_AUDIO, SDL_LOG_PRIORITY_CRITICAL);
    host::noSessionBusToStart();  // before the keeper's thread starts SDL
}

void toneDeviceKick() { audio::keeperKick(); }

}  // namespace platform
