// The tally's figures, formats, colours and blanks, and the end of the game on the 42nd box.
#include <gtest/gtest.h>

#include <string>

#include "rules/board_fixture.h"
#include "screen/text_screen.h"

namespace {

using vortest::attrAt;
using vortest::Board;
using vortest::screenText;

// Writes scores straight into scoreCard, runs tallyScoreCard and reads the figures back from their
// screen cells with their colours. Because the tally works from the boxes alone, a test can set up
// any card without playing it, and must call the tally before looking at the screen. The later
// tests fill the card but for one box, or entirely, to reach the end of the game. This constant is
// the grey background, to which a foreground colour from 0 to 15 is added.
constexpr int kOnGrey = 16 * 7;

void fillUpper(int column, const int (&values)[6]) {
    for (int row = 1; row <= 6; ++row) game.scoreCard[row][column] = static_cast<int16_t>(values[row - 1]);
}

// Every figure of one column: upper sum, bonus, upper total twice, lower total, column total.
struct ColumnFigures {
    std::string upperSum, bonus, upperTotal, lowerTotal, columnTotal;
};

// The figures of a column share their right edge at x + 1, so a wider one starts further left: the
// bonus at x, three digits at x - 1, the column total at x - 2. Column 1 has x = 22. The upper
// total appears on rows 11 and 22, and both copies must agree.
ColumnFigures figuresOf(int column) {
    int x = 5 * column + 17;
    EXPECT_EQ(screenText(11, x - 1, 3), screenText(22, x - 1, 3));
    return {screenText(9, x - 1, 3), screenText(10, x, 2), screenText(11, x - 1, 3),
            screenText(21, x - 1, 3), screenText(23, x - 2, 4)};
}

void expectFigures(int column, const ColumnFigures& expected) {
    ColumnFigures shown = figuresOf(column);
    EXPECT_EQ(shown.upperSum, expected.upperSum);
    EXPECT_EQ(shown.bonus, expected.bonus);
    EXPECT_EQ(shown.upperTotal, expected.upperTotal);
    EXPECT_EQ(shown.lowerTotal, expected.lowerTotal);
    EXPECT_EQ(shown.columnTotal, expected.columnTotal);
}

TEST_F(Board, EmptyCardShowsEmptyBoxesBlankTotalsAndAGrandTotalOfZero) {
    for (int column = 1; column <= 3; ++column) {
        for (int row = 1; row <= 14; ++row) {
            int screenRow = vortest::boxScreenRow(row);
            EXPECT_EQ(screenText(screenRow, 5 * column + 17, 2), "__");
            EXPECT_EQ(attrAt(screenRow, 5 * column + 17), kOnGrey);
        }
        expectFigures(column, {"   ", "  ", "   ", "   ", "    "});
    }
    EXPECT_EQ(screenText(24, 54, 5), "     ");
    EXPECT_EQ(attrAt(24, 54), 14 + 16);
    EXPECT_EQ(screenText(24, 74, 5), "    0");
    EXPECT_EQ(game.turnCount, 1);
    EXPECT_EQ(game.rollsLeft, 3);
    EXPECT_EQ(game.gameOver, 0);
}

TEST_F(Board, UpperBonusNeedsSixtyThree) {
    const struct {
        int values[6];
        const char* sum;
        const char* bonus;
        const char* total;
        const char* columnTotal;
    } cases[] = {
        {{3, 6, 9, 12, 15, 18}, " 63", "35", " 98", "  98"},
        {{2, 6, 9, 12, 15, 18}, " 62", "  ", " 62", "  62"},
        {{5, 10, 15, 20, 25, 30}, "105", "35", "140", " 140"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sum);
        SetUp();
        fillUpper(1, c.values);
        tallyScoreCard();
        expectFigures(1, {c.sum, c.bonus, c.total, "   ", c.columnTotal});
    }
}

TEST_F(Board, ThirdColumnCountsThreeTimes) {
    fillUpper(3, {3, 8, 12, 16, 15, 16});  // 70
    game.scoreCard[7][3] = 23;
    game.scoreCard[8][3] = 17;
    game.scoreCard[12][3] = 40;
    game.scoreCard[11][3] = 30;
    game.scoreCard[14][3] = 10;  // 120
    tallyScoreCard();
    // The upper part is 70 + 35 = 105 and the lower 23 + 17 + 40 + 30 + 10 = 120. The column total
    // is (105 + 120) * 3 = 675, while the figures above it are not multiplied.
    expectFigures(3, {" 70", "35", "105", "120", " 675"});
    EXPECT_EQ(game.columnTotal[3], 675);
    EXPECT_EQ(screenText(24, 74, 5), "  675");
    game.scoreCard[1][2] = 2;
    tallyScoreCard();
    expectFigures(2, {"  2", "  ", "  2", "   ", "   4"});
    // A score of 2 in column 2 counts double, so 675 + 4 = 679.
    EXPECT_EQ(screenText(24, 74, 5), "  679");
}

TEST_F(Board, FiguresHaveTheirColours) {
    fillUpper(1, {3, 6, 9, 12, 15, 18});
    game.scoreCard[9][1] = 20;
    tallyScoreCard();
    EXPECT_EQ(attrAt(3, 22), 0 + kOnGrey);
    EXPECT_EQ(attrAt(15, 23), 0 + kOnGrey);
    EXPECT_EQ(attrAt(9, 21), 4 + kOnGrey);
    EXPECT_EQ(attrAt(10, 22), 11 + kOnGrey);
    EXPECT_EQ(attrAt(11, 21), 1 + kOnGrey);
    EXPECT_EQ(attrAt(22, 23), 1 + kOnGrey);
    EXPECT_EQ(attrAt(21, 21), 4 + kOnGrey);
    EXPECT_EQ(attrAt(23, 20), 15 + kOnGrey);
    EXPECT_EQ(attrAt(24, 78), 11 + 16);
    // Blanks keep the grey background of the card.
    EXPECT_EQ(attrAt(9, 26) & 0x70, kOnGrey);
    EXPECT_EQ(attrAt(23, 25) & 0x70, kOnGrey);
}

// A zero is a filled box: its section's figures show, as 0; the other section stays blank.
TEST_F(Board, ColumnWhoseOnlyBoxIsAnUpperZero) {
    game.scoreCard[4][2] = 0;
    tallyScoreCard();
    expectFigures(2, {"  0", "  ", "  0", "   ", "   0"});
    expectFigures(1, {"   ", "  ", "   ", "   ", "    "});
    EXPECT_EQ(screenText(6, 27, 2), " 0");
    // The zero moves from the upper to the lower part, so the upper figures that were just shown
    // must be wiped again.
    game.scoreCard[4][2] = -1;
    game.scoreCard[13][2] = 0;
    tallyScoreCard();
    expectFigures(2, {"   ", "  ", "   ", "  0", "   0"});
}

TEST_F(Board, RowTwentyFourFigures) {
    const struct {
        int16_t bonusPoints;
        int16_t chance;  // Chance of column 1, the only filled box
        const char* bonusShown;
        const char* grandShown;
    } cases[] = {
        {0, 80, "     ", "   80"},
        {100, 0, "  100", "  100"},
        {0, 980, "     ", "  980"},
        {100, 1880, "  100", "1,980"},
        {1200, 0, "1,200", "1,200"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grandShown);
        SetUp();
        game.bonusPoints = c.bonusPoints;
        game.scoreCard[14][1] = c.chance;
        // The x marks cover both rows before the tally writes. The figures take columns 54 to 58
        // and 74 to 78, so any mark lost elsewhere means that something was written too wide or
        // the screen scrolled.
        for (int row : {24, 25}) {
            moveCursor(row, 1);
            printText(std::string(80, 'x'));
        }
        tallyScoreCard();
        EXPECT_EQ(screenText(24, 54, 5), c.bonusShown);
        EXPECT_EQ(attrAt(24, 54), 14 + 16);
        EXPECT_EQ(screenText(24, 74, 5), c.grandShown);
        EXPECT_EQ(attrAt(24, 74), 11 + 16);
        // Written in place: nothing scrolled and the cells beside the figures are untouched.
        EXPECT_EQ(screenText(24, 1, 53), std::string(53, 'x'));
        EXPECT_EQ(screenText(24, 59, 15), std::string(15, 'x'));
        EXPECT_EQ(screenText(24, 79, 2), "xx");
        EXPECT_EQ(screenText(25, 1, 80), std::string(80, 'x'));
    }
}

// Leaves 41 boxes filled and one empty, without a tally; the caller runs it or lets a box click do
// so.
void fillAllBut(int lastRow, int lastColumn) {
    for (int row = 1; row <= 14; ++row) {
        for (int column = 1; column <= 3; ++column) game.scoreCard[row][column] = 1;
    }
    game.scoreCard[lastRow][lastColumn] = -1;
}

TEST_F(Board, FortySecondBoxEndsTheGame) {
    fillAllBut(20 - 6, 3);
    game.turnCount = 41;
    tallyScoreCard();
    // With 41 boxes filled the game is still on and a turn with 3 throws begins. Only the click
    // below may end it.
    EXPECT_EQ(game.gameOver, 0);
    EXPECT_EQ(game.rollsLeft, 3);
    setDice({1, 2, 3, 4, 5});
    game.rollsLeft = 2;
    clickBox(14, 3);
    EXPECT_EQ(game.gameOver, -1);
    EXPECT_EQ(game.rollsLeft, 0);
    // Scoring normally makes an undo available, but the last box ends the game and must not be
    // taken back.
    EXPECT_EQ(game.undoAvailable, 0);
    EXPECT_EQ(attrAt(22, 61), 8 + 16);  // OOPS disabled again at once
    EXPECT_EQ(vortest::panelLine(18), "    CLICK ON `ROLL' FOR ANOTHER GAME    ");
    EXPECT_EQ(screenText(20, 39, 39), "You have 0 roll(s) remaining this turn.");
    EXPECT_EQ(readChar(7, 39), 201);
    EXPECT_EQ(attrAt(7, 39), 14);
}

// The end test reads the boxes back: a zero entered after YES fills the last box too.
TEST_F(Board, ZeroInTheLastBoxEndsTheGame) {
    fillAllBut(1, 1);
    // There is no one among these dice, so row 1 scores zero and the question is asked. The queued
    // YES answers it.
    setDice({2, 3, 4, 5, 6});
    game.rollsLeft = 1;
    scripted::click(vortest::kYesRow, vortest::kYesColumn, 0, 1.0);
    clickBox(1, 1);
    // A test for a score above 0 would take this box for empty and never end the game; -1 is what
    // marks an empty one.
    EXPECT_EQ(game.scoreCard[1][1], 0);
    EXPECT_EQ(game.gameOver, -1);
}

TEST_F(Board, EndOfGameRefusesBoxesAndDice) {
    fillAllBut(1, 1);
    game.scoreCard[1][1] = 3;
    tallyScoreCard();
    ASSERT_EQ(game.gameOver, -1);
    clickBox(5, 2);
    EXPECT_EQ(vortest::panelLine(16), "Oops!  You've already entered a score in");
    dispatchTarget(hitTest(9, 50));
    EXPECT_EQ(vortest::panelLine(16), "Sorry, but you'll have to play those    ");
    // Cell (9, 50) belongs to die 2, whose frame starts at column 47. A toggle would have turned
    // its corner into the plain one.
    EXPECT_EQ(readChar(7, 47), 201);  // the die was not toggled
}

}  // namespace
