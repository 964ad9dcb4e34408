// Taps through the whole program: a tap beside OK and beside a box counts for them where a click there
// does nothing, and the name field is the field to type into while the setup screen waits.
#include <gtest/gtest.h>

#include "core/game_state.h"
#include "platform/scripted/scripted.h"
#include "support/board_clicks.h"
#include "support/game_run.h"

namespace {

using vortest::kClickPause;
using vortest::screenText;

class TouchFlow : public testing::Test {
protected:
    void SetUp() override { vortest::resetProgram(); }
    vortest::GameDirectory dir;
};

TEST_F(TouchFlow, ATapBesideOkAndBesideABoxCountsWhereAClickDoesNot) {
    scripted::tap(5, 65, 1);  // a cell left of OK
    scripted::queueDieFaces({6, 6, 2, 3, 1});
    scripted::tap(14, 43, kClickPause);       // ROLL, on its lower edge
    scripted::click(20, 24, 0, kClickPause);  // beside Chance: nothing
    scripted::tap(20, 24, kClickPause);       // Chance, first column
    vortest::runProgram();
    EXPECT_EQ(game.scoreCard[14][1], 18);
    EXPECT_EQ(screenText(20, 22, 2), "18");
}

TEST_F(TouchFlow, AClickBesideOkLeavesTheNameOpen) {
    scripted::click(5, 65, 0, 1);
    scripted::type("Bo\r", 1);
    vortest::runProgram();
    EXPECT_EQ(game.playerName, "Bo");
}

TEST_F(TouchFlow, ATapInTheGapBetweenTwoBoxesScoresNeither) {
    scripted::key("\r");
    vortest::roll({6, 6, 2, 3, 1});
    scripted::tap(20, 25, kClickPause);  // two cells from Chance of the first column and of the second
    vortest::runProgram();
    for (int column = 1; column <= 3; ++column) EXPECT_EQ(game.scoreCard[14][column], -1) << column;
}

TEST_F(TouchFlow, TheNameFieldIsOpenForTypingOnlyWhileTheSetupScreenWaits) {
    scripted::TextField during;
    scripted::watchRefreshes([&](const uint8_t*) {
        if (scripted::textField().width > 0) during = scripted::textField();
    });
    scripted::type("Ada\r", 1);
    vortest::runProgram();
    EXPECT_EQ(during.row, 5);
    EXPECT_EQ(during.column, 44);
    EXPECT_EQ(during.width, 19);
    EXPECT_EQ(scripted::textField().width, 0) << "still open on the board";
    EXPECT_EQ(game.playerName, "Ada");
}

}  // namespace
