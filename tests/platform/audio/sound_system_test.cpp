// The signs of a sound system that make the tone device ask SDL for one.
#include <gtest/gtest.h>

#include <set>

#include "platform/audio/sound_system.h"

namespace {

// One imagined machine: the settings it has, where null means not set, and the complete list of
// paths that exist on it. Each row expecting true offers a single sign, so no other can hide its
// failure.
struct Case {
    const char* name;
    audio::SoundSetting setting;
    std::set<std::string> paths;
    bool expected;
};

// A runtime directory counts only through a socket inside it: neither the directory alone nor a
// socket under another user's directory is enough.
TEST(SoundSystem, AnySignIsEnoughAndNoneMeansSilence) {
    const Case cases[] = {
        {"nothing at all", {}, {}, false},
        {"a card", {}, {"/dev/snd"}, true},
        {"OSS", {}, {"/dev/dsp"}, true},
        {"a PulseAudio socket", {nullptr, nullptr, nullptr, "/run/user/1000"}, {"/run/user/1000/pulse/native"}, true},
        {"a PipeWire socket", {nullptr, nullptr, nullptr, "/run/user/1000"}, {"/run/user/1000/pipewire-0"}, true},
        {"a runtime directory without sockets", {nullptr, nullptr, nullptr, "/run/user/1000"}, {"/run/user/1000"}, false},
        {"a socket of another directory", {nullptr, nullptr, nullptr, "/run/user/1000"}, {"/run/user/0/pulse/native"}, false},
        {"a driver chosen", {"disk", nullptr, nullptr, nullptr}, {}, true},
        {"a server named", {nullptr, "tcp:host", nullptr, nullptr}, {}, true},
        {"an sndio device named", {nullptr, nullptr, "snd/0", nullptr}, {}, true},
        {"empty settings", {"", "", "", ""}, {"/pulse/native"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stands in for the file system, so the result does not depend on the machine running the
        // test.
        auto exists = [&](const std::string& path) { return c.paths.count(path) > 0; };
        EXPECT_EQ(audio::soundSystemMayExist(c.setting, exists), c.expected);
    }
}

}  // namespace
