// The display going away mid-game: the unfinished game is saved as a YES to the quit question
// would save it, whatever the game was waiting for, and the next start resumes it.
#include <gtest/gtest.h>

#include <string>

#include "core/game_state.h"
#include "platform/scripted/scripted.h"
#include "screen/text_screen.h"
#include "support/game_run.h"

namespace {

class HangUp : public testing::Test {
protected:
    void SetUp() override { vortest::resetProgram(); }

    // Enter at setup, then ROLL throwing the given faces.
    static void startAndThrow(const std::vector<int>& faces) {
        scripted::key("\r");
        scripted::queueDieFaces(faces);
        scripted::click(13, 42);
    }

    scripted::Exit hangUpAfter(double seconds) {
        scripted::hangUp(seconds);
        return vortest::runProgram();
    }

    vortest::GameDirectory dir;
};

TEST_F(HangUp, WhileWaitingForAClickSavesTheGame) {
    startAndThrow({6, 6, 5, 5, 1});
    scripted::Exit exit = hangUpAfter(5.0);
    EXPECT_EQ(exit.status, 0);
    ASSERT_TRUE(dir.exists("GAMESAVE.0"));
    EXPECT_EQ(dir.read("BRDSAVE.0").size(), 16391u);
    GameState resumed = vortest::startAgain();
    EXPECT_EQ(resumed.rollsLeft, 2);
    EXPECT_EQ(resumed.dice[1], 6);
    EXPECT_EQ(resumed.dice[5], 1);
    EXPECT_FALSE(dir.exists("GAMESAVE.0"));
}

TEST_F(HangUp, DuringHelpSavesTheBoardNotTheHelpPage) {
    startAndThrow({2, 2, 2, 3, 4});
    scripted::click(22, 72, 0, 5.0);  // HELP
    scripted::Exit exit = hangUpAfter(1.0);
    EXPECT_EQ(exit.status, 0);
    ASSERT_TRUE(dir.exists("BRDSAVE.0"));
    EXPECT_FALSE(dir.exists("LASTSCRN.IMG"));
    vortest::startAgain();
    EXPECT_EQ(vortest::screenText(12, 39, 1), "┌");    // the board, with its buttons
    EXPECT_EQ(vortest::screenText(8, 40, 5), "o    ");  // die 1 still shows its two
}

// Clicks on a die or another box while the question is up are ignored, and must not move which
// box the save puts back; nor may the resumed panel still ask the question.
TEST_F(HangUp, DuringTheZeroQuestionLeavesTheBoxEmpty) {
    struct Click { int row, column; };
    for (const std::vector<Click>& ignored : {std::vector<Click>{}, {{9, 42}}, {{20, 27}, {9, 50}}}) {
        SCOPED_TRACE(ignored.size());
        vortest::resetProgram();
        dir.remove("GAMESAVE.0");
        startAndThrow({1, 2, 3, 4, 6});
        scripted::click(13, 22, 0, 5.0);  // Two Pair: nothing, so the game asks first
        for (const Click& click : ignored) scripted::click(click.row, click.column, 0, 0.5);
        hangUpAfter(1.0);
        ASSERT_TRUE(dir.exists("GAMESAVE.0"));
        GameState resumed = vortest::startAgain();
        EXPECT_EQ(resumed.scoreCard[7][1], -1);
        EXPECT_EQ(resumed.scoreCard[14][2], -1);
        EXPECT_EQ(vortest::screenText(13, 22, 2), "__");
        EXPECT_EQ(vortest::screenText(18, 39, 40).find("SCORE IT AS ZERO"), std::string::npos);
    }
}

TEST_F(HangUp, DuringTheQuitQuestionSavesIntoTheSlotInHand) {
    startAndThrow({3, 3, 3, 3, 2});
    scripted::click(13, 72, 0, 5.0);  // QUIT: the board goes into slot 0, then the question
    hangUpAfter(1.0);
    EXPECT_TRUE(dir.exists("GAMESAVE.0"));
    EXPECT_TRUE(dir.exists("BRDSAVE.0"));
    EXPECT_FALSE(dir.exists("GAMESAVE.1"));
    EXPECT_FALSE(dir.exists("BRDSAVE.1"));
    EXPECT_EQ(vortest::startAgain().dice[4], 3);
}

TEST_F(HangUp, BeforeTheFirstThrowOrAtSetupSavesNothing) {
    scripted::Exit atSetup = hangUpAfter(0.5);
    EXPECT_EQ(atSetup.status, 0);
    vortest::resetProgram();
    scripted::key("\r");
    hangUpAfter(2.0);
    EXPECT_FALSE(dir.exists("GAMESAVE.0"));
    EXPECT_FALSE(dir.exists("BRDSAVE.0"));
}

}  // namespace
