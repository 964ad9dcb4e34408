// Signs of a sound system: a chosen driver or server, a server's socket, a device node.
#include "platform/audio/sound_system.h"

#include <unistd.h>

#include <cstdlib>

namespace audio {
namespace {

bool given(const char* value) { return value && *value; }

}  // namespace

bool soundSystemMayExist(const SoundSetting& setting, const std::function<bool(const std::string&)>& exists) {
    if (given(setting.sdlDriver) || given(setting.pulseServer) || given(setting.audioDevice)) return true;
    if (given(setting.runtimeDir)) {
        std::string dir = setting.runtimeDir;
        for (const char* socket : {"/pulse/native", "/pipewire-0"})
            if (exists(dir + socket)) return true;
    }
    for (const char* node : {"/dev/snd", "/dev/dsp", "/dev/audio"})
        if (exists(node)) return true;
    return false;
}

bool soundSystemMayExistHere() {
    SoundSetting setting{std::getenv("SDL_AUDIODRIVER"), std::getenv("PULSE_SERVER"), std::getenv("AUDIODEVICE"),
                         std::getenv("XDG_RUNTIME_DIR")};
    return soundSystemMayExist(setting, [](const std::string& path) { return access(path.c_str(), F_OK) == 0; });
}

}  // namespace audio
