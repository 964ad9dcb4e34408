// The door: after the farewell's one-second pause the terminal program is gone at once, and a key
// cuts the pause short. Margins for a loaded machine; the figures measured unloaded are far inside.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>
#include <string>

#include "platform/terminal/pty_program.h"

namespace {

constexpr double kPauseSeconds = 1.0;
constexpr double kExitSeconds = 0.2;  // what the player may wait at the door after the pause
constexpr double kLoadMargin = 0.4;

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST(FarewellExit, TheProgramEndsRightAfterTheFarewellsPauseOrAKey) {
    for (bool keyCutsThePause : {false, true}) {
        SCOPED_TRACE(keyCutsThePause ? "a key in the pause" : "the pause waited out");
        vortest::PtyProgram program;
        program.copyGameImages();
        program.start();
        ASSERT_TRUE(program.waitFor("Player name"));
        program.send("\r");
        ASSERT_TRUE(program.waitFor("Hello, John Doe."));
        size_t before = program.output().size();
        program.send("q");  // no throw yet: nothing to save, straight to the farewell
        ASSERT_TRUE(program.waitFor("Thank you for playing VOR.", 5.0, before));
        auto shown = std::chrono::steady_clock::now();
        if (keyCutsThePause) program.send(" ");
        int status = program.waitForEnd(5.0);
        double took = secondsSince(shown);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        double pause = keyCutsThePause ? 0.0 : kPauseSeconds;
        EXPECT_LT(took, pause + kExitSeconds + kLoadMargin);
        if (!keyCutsThePause) {
            EXPECT_GT(took, kPauseSeconds - 0.05) << "the farewell's pause was cut short";
        }
        testing::Test::RecordProperty(keyCutsThePause ? "secondsWithAKey" : "secondsPauseWaitedOut",
                                      std::to_string(took));
    }
}

// The farewell stands alone on its screen: the board's key line on the bottom row goes with the rest.
TEST(FarewellExit, TheFarewellScreenShowsOnlyTheFarewell) {
    vortest::PtyProgram program;
    program.copyGameImages();
    program.start();
    ASSERT_TRUE(program.waitFor("Player name"));
    program.send("\r");
    ASSERT_TRUE(program.waitForRow(25, "Q quit"));
    program.send("q");
    ASSERT_TRUE(program.waitForRow(1, "Thank you for playing VOR."));
    EXPECT_TRUE(program.waitForRow(25, std::string(80, ' '))) << "the key line stayed under the farewell";
    EXPECT_GE(program.waitForEnd(5.0), 0);
}

}  // namespace
