// The scoring rule of every row, entered through a box click, and the question before a zero.
#include <gtest/gtest.h>

#include <vector>

#include "core/score_cases.h"
#include "rules/board_fixture.h"
#include "screen/text_screen.h"

namespace {

using vortest::Board;
using vortest::kThrows;
using vortest::panelLine;
using vortest::Throw;

// Every row's rule on the accepted and refused throws; a zero is entered only after YES.
TEST_F(Board, EveryRowScoresItsThrows) {
    for (const Throw& t : kThrows) {
        SCOPED_TRACE(t.what);
        SetUp();
        setDice({t.dice[0], t.dice[1], t.dice[2], t.dice[3], t.dice[4]});
        game.rollsLeft = 2;
        if (t.score == 0) scripted::click(vortest::kYesRow, vortest::kYesColumn, 0, 1.0);
        ASSERT_TRUE(finishes([&] { clickBox(t.row, 2); })) << "asked for a zero that is not one";
        EXPECT_TRUE(scripted::scriptDone()) << "a zero was entered without the question";
        EXPECT_EQ(game.scoreCard[t.row][2], t.score);
        EXPECT_EQ(vortest::screenText(vortest::boxScreenRow(t.row), 27, 2), formatUsing("##", static_cast<int16_t>(t.score)));
        EXPECT_EQ(game.turnCount, 2);
        EXPECT_EQ(game.rollsLeft, 3);
    }
}

TEST_F(Board, FiftyInTheQuintroRowCountsAQuintro) {
    setDice({4, 4, 4, 4, 4});
    game.rollsLeft = 1;
    game.quintroRolled = -1;
    clickBox(13, 1);
    EXPECT_EQ(game.quintroCount, 1);
    EXPECT_EQ(game.quintroScored, -1);
    EXPECT_EQ(game.quintroRolled, 0);
    EXPECT_EQ(panelLine(16), "That was pretty exciting!  You can't    ");
}

TEST_F(Board, FourEqualInTheQuintroRowCountsNothingWhateverTheAnswer) {
    for (int answerColumn : {vortest::kYesColumn, vortest::kNoColumn}) {
        SetUp();
        setDice({2, 2, 2, 2, 6});
        game.rollsLeft = 2;
        scripted::click(vortest::kYesRow, answerColumn, 0, 1.0);
        clickBox(13, 3);
        EXPECT_EQ(game.quintroCount, 0);
        EXPECT_EQ(game.quintroScored, 0);
    }
}

// NO: the box is empty again, message 1, and no tally: the turn goes on as before the click.
TEST_F(Board, ZeroAnsweredNoLeavesTheCardAndTheTurn) {
    setDice({1, 3, 4, 6, 6});
    game.rollsLeft = 1;
    scripted::click(vortest::boxScreenRow(9), 27, 0, 1.0);  // another box while the question waits
    scripted::click(16, 50, 0, 1.0);     // a die
    scripted::click(vortest::kNoRow, vortest::kNoColumn, 0, 1.0);
    ASSERT_TRUE(finishes([] { clickBox(11, 1); }));
    EXPECT_TRUE(scripted::scriptDone());
    for (int row = 1; row <= 14; ++row) {
        for (int column = 1; column <= 3; ++column) EXPECT_EQ(game.scoreCard[row][column], -1);
    }
    EXPECT_EQ(vortest::screenText(17, 22, 2), "__");
    EXPECT_EQ(panelLine(16), "Good choice!  Too many zeros and you'll ");
    EXPECT_EQ(panelLine(17), "end up losing before you even finish the");
    EXPECT_EQ(panelLine(18), "game.                                   ");
    EXPECT_EQ(game.rollsLeft, 1);
    EXPECT_EQ(game.turnCount, 1);
    EXPECT_EQ(game.undoAvailable, 0);
    EXPECT_EQ(game.targetX, 22);  // the commentary's element is still the box asked about
    EXPECT_EQ(game.targetY, 17);
}

// YES after clicks on another box and a die: the zero goes into the box asked about, OOPS would
// take that box back, and the commentary is the one of that box, as with no clicks between.
TEST_F(Board, ZeroAnswerAppliesToTheBoxAskedAbout) {
    std::string withoutClicks[3];
    for (bool clicksBetween : {false, true}) {
        SCOPED_TRACE(clicksBetween ? "clicks between" : "no clicks between");
        SetUp();
        setDice({1, 3, 4, 6, 6});
        game.rollsLeft = 1;
        if (clicksBetween) {
            scripted::click(vortest::boxScreenRow(12), 32, 0, 1.0);
            scripted::click(9, 50, 0, 1.0);
        }
        scripted::click(vortest::kYesRow, vortest::kYesColumn, 0, 1.0);
        ASSERT_TRUE(finishes([] { clickBox(9, 2); }));
        EXPECT_EQ(game.scoreCard[9][2], 0);
        EXPECT_EQ(game.scoreCard[12][3], -1);
        EXPECT_EQ(game.undoRow, 9);
        EXPECT_EQ(game.undoColumn, 2);
        for (int k = 0; k < 3; ++k) {
            if (!clicksBetween) withoutClicks[k] = panelLine(16 + k);
            EXPECT_EQ(panelLine(16 + k), withoutClicks[k]);
        }
    }
}

TEST_F(Board, ZeroQuestionShowsMessageSeven) {
    setDice({1, 3, 4, 6, 6});
    game.rollsLeft = 2;
    EXPECT_FALSE(finishes([] { clickBox(10, 3); }));  // no answer in the script
    EXPECT_EQ(panelLine(16), "Careful, you won't earn any points for  ");
    EXPECT_EQ(panelLine(17), "that play.                              ");
    EXPECT_EQ(panelLine(18), "           SCORE IT AS ZERO ?           ");
    EXPECT_EQ(game.scoreCard[10][3], 0);  // held while the question is open
    EXPECT_EQ(vortest::screenText(16, 32, 2), "__");
}

// YES: a filled box holding 0, counted by the sums and the totals.
TEST_F(Board, ZeroAnsweredYesIsAFilledBox) {
    setDice({2, 3, 4, 5, 6});
    game.rollsLeft = 0;
    scripted::click(vortest::kYesRow, vortest::kYesColumn, 0, 1.0);
    clickBox(1, 1);
    EXPECT_EQ(game.scoreCard[1][1], 0);
    EXPECT_EQ(vortest::screenText(3, 22, 2), " 0");
    EXPECT_EQ(vortest::screenText(9, 21, 3), "  0");
    EXPECT_EQ(vortest::screenText(23, 20, 4), "   0");
    EXPECT_EQ(game.undoAvailable, -1);
    EXPECT_EQ(game.undoRollsLeft, 0);
}

}  // namespace
