// The replay in the window program: a finished game of the record on the board, stepped by keys
// through the X server, and Q back with nothing written.
#include <gtest/gtest.h>

#include <map>

#include "platform/sdl/window_fixture.h"
#include "support/record_run.h"

namespace {

using namespace sdltest;

// The game directory's files and their sizes, without those the harness writes there.
std::map<std::string, std::uintmax_t> filesOf(const fs::path& path) {
    std::map<std::string, std::uintmax_t> files;
    for (const auto& entry : fs::directory_iterator(path)) {
        std::string name = entry.path().filename();
        if (name != "frame.dump" && name != "stdout.txt" && name != "stderr.txt") files[name] = entry.file_size();
    }
    return files;
}

TEST_F(SdlWindow, ReplayStepsThroughAFinishedGameAndLeavesNothingWritten) {
    std::ofstream(directory_ / recordFileName("John Doe"), std::ios::binary) << vortest::columnGameRecord("John Doe");
    std::map<std::string, std::uintmax_t> before = filesOf(directory_);
    start("--replay");
    sdl::FrameDump frame;
    auto panelSays = [&](const std::string& text) {
        return [&, text](const sdl::FrameDump& f) { return textAt(f, 16, 39, text.size()) == text; };
    };
    ASSERT_TRUE(program_->waitFrame(panelSays("Turn 1, decision 1 of 42"), frame)) << "no replay on the board";
    EXPECT_TRUE(showsRows(frame, board_, 1, 2));
    EXPECT_EQ(textAt(frame, 3, 20, 4), "  __") << "Ones empty before the first turn";
    pressKey("Right");
    ASSERT_TRUE(program_->waitFrame(panelSays("Turn 2, decision 2 of 42"), frame)) << "Right did not step on";
    EXPECT_EQ(textAt(frame, 3, 20, 4), "   4") << "the card as it was before turn 2";
    pressKey("End");
    ASSERT_TRUE(program_->waitFrame(panelSays("Turn 42, decision 42 of 42"), frame)) << "End did not jump";
    pressKey("Left");
    ASSERT_TRUE(program_->waitFrame(panelSays("Turn 41, decision 41 of 42"), frame)) << "Left did not step back";
    pressKeyThatEnds("q");
    ASSERT_TRUE(program_->waitExit(15)) << "Q did not leave the replay";
    EXPECT_EQ(program_->status(), 0) << program_->errors();
    EXPECT_EQ(filesOf(directory_), before) << "nothing written";
}

}  // namespace
