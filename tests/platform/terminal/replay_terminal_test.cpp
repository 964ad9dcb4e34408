// The replay in the terminal program, as a player steps through it: each decision on the board, the
// coach's choice on a key, the first and last by Home and End, Q back to the shell; nothing written.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <map>

#include "files/record_file.h"
#include "platform/terminal/pty_program.h"
#include "support/record_run.h"

namespace {

std::map<std::string, std::uintmax_t> filesOf(const std::string& path) {
    std::map<std::string, std::uintmax_t> files;
    for (const auto& entry : std::filesystem::directory_iterator(path)) files[entry.path().filename()] = entry.file_size();
    return files;
}

TEST(ReplayTerminal, StepsThroughAFinishedGameOnTheBoard) {
    vortest::PtyProgram program;
    program.copyGameImages();
    program.write(recordFileName("John Doe"), vortest::columnGameRecord("John Doe"));
    std::map<std::string, std::uintmax_t> before = filesOf(program.directory());
    program.arguments = {"--replay"};
    program.start();
    ASSERT_TRUE(program.waitForRow(16, "Turn 1, decision 1 of 42", 15.0));
    EXPECT_TRUE(program.waitForRow(25, "Replay: Right/N next"));
    EXPECT_TRUE(program.waitForRow(3, "Ones           │  __│"));
    program.send("\x1b[C");  // Right
    ASSERT_TRUE(program.waitForRow(16, "Turn 2, decision 2 of 42"));
    EXPECT_TRUE(program.waitForRow(3, "Ones           │   4│")) << "the card as it was before turn 2";
    program.send("\x1b[F");  // End
    ASSERT_TRUE(program.waitForRow(16, "Turn 42, decision 42 of 42"));
    EXPECT_TRUE(program.waitForRow(24, "Grand total 1,")) << "the card before the last box";
    program.send("t");
    EXPECT_TRUE(program.waitForRow(16, "the coach's choice"));
    program.send("\x1b[H");  // Home
    ASSERT_TRUE(program.waitForRow(16, "Turn 1, decision 1 of 42"));
    program.send("\x1b[D");  // Left at the first decision: it stays
    program.send("q");
    int status = program.waitForEnd();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(filesOf(program.directory()), before) << "nothing written";
}

}  // namespace
