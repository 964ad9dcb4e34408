// Whether the machine may have a sound system for SDL to find: asking SDL costs its driver probes
// (a sound server's client library, the ALSA configuration), over a megabyte and up to 100 ms.
#pragma once

#include <functional>
#include <string>

namespace audio {

struct SoundSetting {
    const char* sdlDriver = nullptr;    // SDL_AUDIODRIVER: the player chose a driver
    const char* pulseServer = nullptr;  // PULSE_SERVER
    const char* audioDevice = nullptr;  // AUDIODEVICE (sndio)
    const char* runtimeDir = nullptr;   // XDG_RUNTIME_DIR, where sound servers put their sockets
};

// True unless nothing at all points to a sound system: no driver chosen, no server named, no
// server socket, no sound device node. `exists` tells whether a path exists.
bool soundSystemMayExist(const SoundSetting& setting, const std::function<bool(const std::string&)>& exists);
// The same for this process's environment and file system.
bool soundSystemMayExistHere();

}  // namespace audio
