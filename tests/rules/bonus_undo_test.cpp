// Five equal dice: the title sweep and the bonus roll; OOPS taking the last scoring back.
#include <gtest/gtest.h>

#include <string>

#include "rules/board_fixture.h"
#include "rules/bonus_undo.h"
#include "rules/oops.h"
#include "rules/rolling.h"
#include "screen/text_screen.h"

namespace {

using vortest::attrAt;
using vortest::Board;
using vortest::panelLine;
using vortest::screenText;

// Queues die faces, calls rollDice, clickBox and undoLastScore directly, then compares the game
// fields, the screen and the last frame shown. Scores written straight into scoreCard reach the
// totals through a tally, which is why quintroBoxes ends with tallyScoreCard. Loops over several
// cases call SetUp again, because gtest runs it once per test and a case must not start on the
// board left by the one before. In the checks -1 stands for an empty box and for a flag that is
// set.
constexpr const char* kTitle1 = "Q U I N T R O                           ";
constexpr const char* kTitle2 = "             Q U I N T R O              ";
constexpr const char* kTitle3 = "                          Q U I N T R O ";

// A cell takes two bytes, character then attribute, in rows of 80, with rows and columns counted
// from 1. Cell (16, 43) is at (15 * 80 + 42) * 2 = 2484 and its attribute at 2485.
int shownChar(int row, int column) { return scripted::shownVideo()[((row - 1) * 80 + column - 1) * 2]; }
int shownAttr(int row, int column) { return scripted::shownVideo()[((row - 1) * 80 + column - 1) * 2 + 1]; }

void quintroBoxes(int first, int second, int third) {
    game.scoreCard[13][1] = static_cast<int16_t>(first);
    game.scoreCard[13][2] = static_cast<int16_t>(second);
    game.scoreCard[13][3] = static_cast<int16_t>(third);
    tallyScoreCard();
}

// The border has a light side and a dark side that swap with the state: 25 and 16 when enabled, 16
// and 25 when disabled. The top edge turns dark at its last cell, column 68, the bottom edge
// already at column 60, so both cells next to each change are worth checking.
void expectOops(bool enabled) {
    int light = 16 + (enabled ? 9 : 0);
    int dark = 16 + (enabled ? 0 : 9);
    EXPECT_EQ(screenText(21, 59, 10), "┌────────┐");
    EXPECT_EQ(screenText(22, 61, 6), "! OOPS");
    EXPECT_EQ(screenText(23, 59, 10), "└────────┘");
    EXPECT_EQ(attrAt(21, 59), light);
    EXPECT_EQ(attrAt(21, 67), light);
    EXPECT_EQ(attrAt(21, 68), dark);
    EXPECT_EQ(attrAt(22, 59), light);
    EXPECT_EQ(attrAt(22, 68), dark);
    EXPECT_EQ(attrAt(23, 59), light);
    EXPECT_EQ(attrAt(23, 60), dark);
    EXPECT_EQ(attrAt(22, 61), 16 + (enabled ? 7 : 8));
}

// The title stays blinking in the panel while fewer than three Quintro boxes hold 50.
TEST_F(Board, FiveEqualDiceLeaveTheTitleStanding) {
    // Two 50s are not enough, whether the third box is empty or holds a zero. The last case has
    // the whole row empty.
    const int boxes[][3] = {{50, 50, -1}, {50, 50, 0}, {-1, -1, -1}};
    for (const auto& b : boxes) {
        SetUp();
        quintroBoxes(b[0], b[1], b[2]);
        int turns = game.turnCount;
        scripted::queueDieFaces({4, 4, 4, 4, 4});
        rollDice();
        EXPECT_EQ(panelLine(16), kTitle1);
        EXPECT_EQ(panelLine(17), kTitle2);
        EXPECT_EQ(panelLine(18), kTitle3);
        EXPECT_EQ(attrAt(16, 39), 128 + 16 + 11);
        EXPECT_EQ(attrAt(17, 60), 128 + 16 + 14);
        EXPECT_EQ(attrAt(18, 78), 128 + 16 + 12);
        EXPECT_EQ(game.quintroRolled, -1);
        // The title earns nothing by itself: the roll costs a throw like any other, 3 becoming 2,
        // and the turn goes on.
        EXPECT_EQ(game.bonusPoints, 0);
        EXPECT_EQ(game.rollsLeft, 2);
        EXPECT_EQ(game.turnCount, turns);
        EXPECT_EQ(screenText(20, 39, 39), "You have 2 roll(s) remaining this turn.");
    }
}

// The test covers all five dice: two thrown to match three kept ones make five equal dice.
TEST_F(Board, FiveEqualDiceCountWithKeptDice) {
    scripted::queueDieFaces({3, 3, 1, 3, 6});
    rollDice();
    ASSERT_EQ(game.quintroRolled, 0);
    // A die's left edge is 39 + 8 * (die - 1), so 55 and 71 are dice 3 and 5, the two showing 1
    // and 6. The next two queued faces go to them.
    for (int x : {55, 71}) toggleDie(x);
    scripted::queueDieFaces({3, 3});
    rollDice();
    EXPECT_EQ(game.quintroRolled, -1);
    EXPECT_EQ(panelLine(17), kTitle2);
    EXPECT_EQ(attrAt(17, 52), 128 + 16 + 14);
    EXPECT_EQ(game.rollsLeft, 1);
}

// Five equal dice with all three Quintro boxes at 50: 100 bonus points and a new turn.
TEST_F(Board, BonusRollWithAllThreeQuintrosAtFifty) {
    quintroBoxes(50, 50, 50);
    // The three 50s were written without a click, so their count is set by hand. The bonus roll
    // makes it 4 although no box is filled.
    game.quintroCount = 3;
    game.rollsLeft = 2;
    scripted::queueDieFaces({6, 6, 6, 6, 6});
    rollDice();
    EXPECT_EQ(game.bonusPoints, 100);
    EXPECT_EQ(screenText(24, 54, 5), "  100");
    // Each column counts by its number: 50 * 1 + 50 * 2 + 50 * 3 = 300, and the 100 bonus points
    // make 400.
    EXPECT_EQ(screenText(24, 74, 5), "  400");
    EXPECT_EQ(game.quintroCount, 4);
    EXPECT_EQ(game.rollsLeft, 3);
    EXPECT_EQ(game.undoAvailable, 0);
    for (int row = 1; row <= 14; ++row) EXPECT_EQ(game.scoreCard[row][1], row == 13 ? 50 : -1);
    for (int x = 39; x <= 71; x += 8) {
        // 201 is the corner of the double frame, which marks a die as selected: the new turn
        // starts with all five ready to be thrown.
        EXPECT_EQ(readChar(7, x), 201);
        EXPECT_EQ(attrAt(7, x), 11);
    }
    EXPECT_EQ(panelLine(16), "Some people play an entire game without ");
    // The last frame shown, during the fanfare: the block letters over the centred title.
    EXPECT_EQ(shownChar(16, 43), 219);
    EXPECT_EQ(shownAttr(16, 43), 12 + 16 * 4);
    EXPECT_EQ(shownChar(18, 73), 223);
    // The title shows through where the block letters leave a gap. Column 52 lies in the hollow of
    // the O, so the Q is still readable there.
    EXPECT_EQ(shownChar(17, 52), 'Q');
    EXPECT_EQ(shownAttr(17, 52), 128 + 16 + 14);
    EXPECT_EQ(shownChar(16, 78), ' ');
    EXPECT_EQ(shownAttr(16, 78), 15 + 16);
}

TEST_F(Board, BlockLettersReadBonus) {
    const char* rows[] = {"█▀▀▀█ █▀▀▀█ █▀█ █ █   █ █▀▀▀▀ █",
                          "█▀▀▀█ █   █ █ █ █ █   █ ▀▀▀▀█ ▀",
                          "▀▀▀▀▀ ▀▀▀▀▀ ▀ ▀▀▀ ▀▀▀▀▀ ▀▀▀▀▀ ▀"};
    quintroBoxes(50, 50, 50);
    scripted::queueDieFaces({2, 2, 2, 2, 2});
    rollDice();
    for (int k = 0; k < 3; ++k) {
        std::string shown;
        for (int column = 43; column <= 73; ++column) {
            // Anything other than the two block characters counts as a gap, including title
            // letters showing through. Without that the comparison would fail on the Q in the
            // second row.
            int code = shownChar(16 + k, column);
            shown += code == 219 ? "█" : code == 223 ? "▀" : " ";
        }
        EXPECT_EQ(shown, rows[k]) << "row " << 16 + k;
    }
}

TEST_F(Board, OopsLooks) {
    game.rollsLeft = 1;
    // The values are the throws left, the box's row and column, and its screen cell: row 4 of the
    // card is on screen row 6, and column 2 starts at 5 * 2 + 17 = 27.
    oopsOn({1, 4, 2, {6, 27}});
    expectOops(true);
    EXPECT_EQ(game.undoRow, 4);
    EXPECT_EQ(game.undoColumn, 2);
    EXPECT_EQ(game.undoRollsLeft, 1);
    oopsOff();
    expectOops(false);
    EXPECT_EQ(game.undoAvailable, 0);
}

// After an undo: the box empty, the same dice, the throws left of before the scoring, no die selected.
TEST_F(Board, UndoGivesBackTheTurn) {
    const struct {
        const char* what;
        int row;
        std::initializer_list<int> dice;
        int rollsLeft;
        bool zero;
    } cases[] = {
        {"Chance with one throw left", 14, {1, 2, 3, 4, 6}, 1, false},
        {"a 50 with two throws left", 13, {3, 3, 3, 3, 3}, 2, false},
        {"a zero confirmed with YES", 10, {1, 2, 3, 4, 6}, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        setDice(c.dice);
        game.rollsLeft = static_cast<int16_t>(c.rollsLeft);
        game.quintroScored = 0;
        // The answer has to be queued before clickBox, because the question is asked and answered
        // inside that call.
        if (c.zero) scripted::click(vortest::kYesRow, vortest::kYesColumn, 0, 1.0);
        clickBox(c.row, 2);
        expectOops(true);
        int count = c.row == 13 ? 1 : 0;
        EXPECT_EQ(game.quintroCount, count);
        undoLastScore();
        EXPECT_EQ(game.scoreCard[c.row][2], -1);
        EXPECT_EQ(screenText(vortest::boxScreenRow(c.row), 27, 2), "__");
        // This is the column total. It goes blank instead of showing 0, since the column has no
        // filled box any more.
        EXPECT_EQ(screenText(23, 25, 4), "    ");
        EXPECT_EQ(game.quintroCount, 0);
        // Scoring moved on to turn 2, and the undo steps back to turn 1 together with the throws.
        EXPECT_EQ(game.turnCount, 1);
        EXPECT_EQ(game.rollsLeft, c.rollsLeft);
        EXPECT_EQ(game.undoAvailable, 0);
        expectOops(false);
        for (int x = 39; x <= 71; x += 8) {
            EXPECT_EQ(readChar(7, x), 218);
            EXPECT_EQ(attrAt(11, x + 7), 3);
        }
        EXPECT_EQ(game.dice[1], *c.dice.begin());
        EXPECT_EQ(screenText(20, 39, 39), "You have " + std::to_string(c.rollsLeft) + " roll(s) remaining this turn.");
    }
}

TEST_F(Board, UndoOfAScoringWithNoThrowLeftFramesTheDiceYellow) {
    setDice({1, 2, 3, 4, 6});
    // With no throw left, scoring starts a turn with 3 throws. The undo must bring back 0, not 3,
    // or the player would gain throws.
    game.rollsLeft = 0;
    clickBox(11, 3);
    EXPECT_EQ(game.rollsLeft, 3);
    undoLastScore();
    EXPECT_EQ(game.rollsLeft, 0);
    for (int x = 39; x <= 71; x += 8) {
        EXPECT_EQ(readChar(7, x), 201);
        EXPECT_EQ(attrAt(7, x), 14);
    }
    EXPECT_EQ(panelLine(16), "Decisions, decisions!  For a game that  ");
    // These frames have the same double corner as selected dice, so the click is the real test:
    // die 1 must refuse it because no throw is left.
    dispatchTarget(hitTest(8, 40));
    EXPECT_EQ(panelLine(16), "Sorry, but you'll have to play those    ");
}

// The same turn may be undone again and again, one scoring at a time.
TEST_F(Board, ScoringAgainAfterAnUndoIsUndoableAgain) {
    setDice({2, 2, 5, 5, 6});
    game.rollsLeft = 1;
    clickBox(7, 1);
    undoLastScore();
    clickBox(14, 3);
    EXPECT_EQ(game.undoAvailable, -1);
    EXPECT_EQ(game.undoRow, 14);
    EXPECT_EQ(game.undoColumn, 3);
    EXPECT_EQ(game.scoreCard[7][1], -1);
    EXPECT_EQ(game.turnCount, 2);
    undoLastScore();
    EXPECT_EQ(game.scoreCard[14][3], -1);
    EXPECT_EQ(game.turnCount, 1);
}

// Taking back a 50, then scoring the same dice elsewhere and taking that back too, leaves the
// count at the Quintros on the card.
TEST_F(Board, SecondUndoInATurnKeepsTheQuintroCount) {
    // One Quintro is already on the card, so a count lowered once too often would show as 0
    // instead of being hidden by an empty card.
    game.quintroCount = 1;
    game.scoreCard[13][1] = 50;
    tallyScoreCard();
    oopsOff();
    setDice({4, 4, 4, 4, 4});
    game.rollsLeft = 2;
    game.quintroScored = 0;
    clickBox(13, 2);
    EXPECT_EQ(game.quintroCount, 2);
    undoLastScore();
    EXPECT_EQ(game.quintroCount, 1);
    // The same five fours now score in row 14. Undoing this must not subtract the 50 taken back
    // before, so the count runs 1, 2, 1, 1, 1, then 2 and 1 for the last box.
    clickBox(14, 2);
    undoLastScore();
    EXPECT_EQ(game.quintroCount, 1);
    EXPECT_EQ(game.scoreCard[14][2], -1);
    clickBox(13, 3);
    EXPECT_EQ(game.quintroCount, 2);
    undoLastScore();
    EXPECT_EQ(game.quintroCount, 1);
}

}  // namespace
