// Shared pieces of the file tests: made-up screen images, a run that ends, the video memory as bytes.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "board/click.h"
#include "core/game_state.h"
#include "platform/file_system.h"
#include "platform/scripted/scripted.h"
#include "screen/pointer.h"
#include "screen/text_screen.h"
#include "support/game_run.h"

namespace filestest {

inline const std::string kImageHeader("\xFD\x00\xB8\x00\x00\x00\x40", 7);

// 16384 bytes of video memory that differ from one seed to the next in every cell.
inline std::string videoPattern(int seed) {
    std::string video(kVideoBytes, '\0');
    for (int i = 0; i < kVideoBytes; ++i) video[static_cast<size_t>(i)] = static_cast<char>((i * 7 + seed * 13 + i / 256) & 0xFF);
    return video;
}
inline std::string imageOf(int seed) { return kImageHeader + videoPattern(seed); }

// Equal byte strings, or where the first difference lies (not the whole 16 KB dump).
inline testing::AssertionResult sameBytes(const std::string& actual, const std::string& expected) {
    if (actual == expected) return testing::AssertionSuccess();
    size_t at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
    return testing::AssertionFailure() << "sizes " << actual.size() << " and " << expected.size()
                                       << ", first difference at byte " << at;
}

inline std::string shownVideo() { return std::string(reinterpret_cast<const char*>(screen.video), kVideoBytes); }

// Runs `body` until it returns or the program ends; gives the end's status and line, or
// {1, "returned"} when `body` came back.
inline scripted::Exit runUntilEnd(const std::function<void()>& body) {
    try {
        body();
    } catch (const scripted::Exit& exit) {
        return exit;
    }
    return {1, "returned"};
}

// A fresh program with a mouse, in a game directory of its own.
class FilesTest : public testing::Test {
protected:
    void SetUp() override {
        vortest::resetProgram();
        pointerReset();
    }
    bool anyTemporaryLeft() const {
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
            if (entry.path().filename().string().find(".tmp") != std::string::npos) return true;
        }
        return false;
    }
    vortest::GameDirectory dir;
};

}  // namespace filestest
