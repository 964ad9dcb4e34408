// The settings' keys in the terminal program: F makes a throw of five dice end within half a second
// as the terminal shows it, P shows the preview over the box under the pointer, each with its
// notice on the bottom row, and SETTINGS.CFG keeps them for the next start.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/terminal/pty_program.h"

namespace {

// The count of rolls left, drawn once the last die has settled: the cursor goes to its cell.
constexpr std::string_view kThrowDone = "\x1b[20;48H";
constexpr double kLoadMargin = 0.5;

TEST(TerminalSettings, QuickDiceAndThePreviewByKeys) {
    vortest::PtyProgram program;
    program.copyGameImages();
    program.mouseAnswer = "\x1b[?1000;0$y";  // by keys alone: the pointer is where the arrows put it
    program.start();
    ASSERT_TRUE(program.waitFor("Not available"));
    program.send("\r");
    ASSERT_TRUE(program.waitFor("Hello, John Doe."));
    program.send("f");
    ASSERT_TRUE(program.waitFor("Quick dice on"));
    program.send("p");
    ASSERT_TRUE(program.waitFor("Preview on"));

    size_t beforeThrow = program.output().size();
    auto pressed = std::chrono::steady_clock::now();
    program.send("r");
    ASSERT_TRUE(program.waitFor(kThrowDone, 10.0, beforeThrow)) << "the throw did not end";
    if (vortest::showsQuintroTitle(program)) GTEST_SKIP() << vortest::kQuintroThrown;  // its tunes are not quick
    double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - pressed).count();
    EXPECT_LT(took, 0.5 + kLoadMargin);
    testing::Test::RecordProperty("secondsKeyToThrowDone", std::to_string(took));

    size_t beforeArrow = program.output().size();
    program.send("\x1b[A");  // Up: Ones of the first column, an empty box after a throw
    ASSERT_TRUE(program.waitFor("\x1b[3;22H", 5.0, beforeArrow));
    EXPECT_TRUE(program.waitFor("32;47m", 5.0, beforeArrow))
        << "no green on grey: " << testing::PrintToString(program.output().substr(beforeArrow));

    program.send("Q");
    ASSERT_TRUE(program.waitFor("You haven't finished this game."));
    program.send("N");
    int status = program.waitForEnd();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::ifstream file(program.directory() + "/SETTINGS.CFG");
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_NE(text.str().find("quick-dice on\r\n"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("preview on\r\n"), std::string::npos) << text.str();
}

// In a game directory the player may not write to, P still turns the preview on for this run, and
// its notice says that SETTINGS.CFG could not keep it.
TEST(TerminalSettings, ASettingThatCannotBeKeptIsSaidToHoldForThisRunOnly) {
    if (geteuid() != 0) GTEST_SKIP() << "needs a second user: run as root";
    vortest::PtyProgram program;
    program.copyGameImages();
    // The other user reaches the program and the directory, and may only read there.
    std::string binary = program.directory() + "/vor";
    std::filesystem::copy_file(VOR_BINARY, binary);
    ASSERT_EQ(chmod(program.directory().c_str(), 0755), 0);
    program.binary = binary.c_str();
    program.user = 5199;
    program.start();
    ASSERT_TRUE(program.waitFor("John Doe"));
    program.send("\r");
    ASSERT_TRUE(program.waitFor("Hello, John Doe."));
    program.send("p");
    EXPECT_TRUE(program.waitForRow(25, " P  Preview on for this run only: SETTINGS.CFG could not be written"));
    EXPECT_FALSE(std::filesystem::exists(program.directory() + "/SETTINGS.CFG"));
    program.send("q");
    int status = program.waitForEnd();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
