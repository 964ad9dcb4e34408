// Whole games through the program on the scripted platform: setup, Enter, then clicks on the board.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "platform/scripted/scripted.h"
#include "screen/text_screen.h"
#include "support/board_clicks.h"
#include "support/full_game.h"
#include "support/game_run.h"

namespace {

using vortest::attrAt;
using vortest::screenText;

using vortest::clickBox;
using vortest::clickCell;
using vortest::clickDie;
using vortest::roll;
// Plays games from player setup onwards and checks the screen text, colours and game state they
// end with. A test queues its throws and clicks in playing order, then vortest::runProgram plays
// them all; checks come after that, so they see only the final state. Each throw lists just the
// dice being thrown: five at the start of a turn, fewer once dice have been picked. Screen
// positions follow from the card: column c starts at x = 5 * c + 17, and an unfilled box holds -1
// in scoreCard, not 0.
std::string panel(int row) { return screenText(row, 39, 40); }
std::string rollsLine() { return screenText(20, 39, 39); }

using vortest::kColumnTurns;
using vortest::Turn;

class GameFlow : public testing::Test {
protected:
    void SetUp() override {
        vortest::resetProgram();
        scripted::key("\r");  // the configured name, on to the board
    }
    // Only queues the 42 turns, one for each box; the caller still has to run the program, and may
    // add more clicks first.
    static void playWholeGame() {
        for (int column = 1; column <= 3; ++column) {
            for (const Turn& turn : kColumnTurns) {
                roll(turn.dice);
                clickBox(turn.row, column);
            }
        }
    }
    // Boxes 1 to 6 are on screen rows 3 to 8 and boxes 7 to 14 on rows 13 to 20, so the rows
    // between are skipped. An empty column total is blank, while the grand total shows 0.
    static void expectEmptyCard() {
        for (int x = 22; x <= 32; x += 5) {
            for (int row = 3; row <= 20; ++row) {
                if (row >= 9 && row <= 12) continue;
                EXPECT_EQ(screenText(row, x, 2), "__") << row << " " << x;
            }
            EXPECT_EQ(screenText(23, x - 2, 4), "    ");
        }
        EXPECT_EQ(screenText(24, 74, 5), "    0");
    }
    vortest::GameDirectory dir;
};

TEST_F(GameFlow, WholeGameToItsEndRemark) {
    playWholeGame();
    vortest::runProgram();
    EXPECT_TRUE(scripted::scriptDone());
    EXPECT_EQ(game.gameOver, -1);
    // The count starts at 1 and goes up after each scoring, so 42 filled boxes leave it at 43.
    EXPECT_EQ(game.turnCount, 43);
    EXPECT_EQ(game.rollsLeft, 0);
    EXPECT_EQ(game.grandTotal, 1980);
    EXPECT_EQ(screenText(24, 74, 5), "1,980");
    EXPECT_EQ(screenText(24, 54, 5), "     ");
    // The columns are played alike and weighted 1, 2 and 3: 84 + 35 = 119, 119 + 211 = 330, then
    // 330, 660 and 990, which add up to 1,980.
    const char* columnTotals[] = {" 330", " 660", " 990"};
    for (int column = 1; column <= 3; ++column) {
        int x = 5 * column + 17;
        EXPECT_EQ(screenText(9, x - 1, 3), " 84");
        EXPECT_EQ(screenText(10, x, 2), "35");
        EXPECT_EQ(screenText(22, x - 1, 3), "119");
        EXPECT_EQ(screenText(21, x - 1, 3), "211");
        EXPECT_EQ(screenText(23, x - 2, 4), columnTotals[column - 1]);
        EXPECT_EQ(screenText(19, x, 2), "50");
        EXPECT_EQ(screenText(16, x, 2), "25");
    }
    EXPECT_EQ(panel(16), game.madeMasters ? "Congratulations, your score has made you"
                                          : "You played a fine game, but your score  ");
    EXPECT_EQ(panel(18), "    CLICK ON `ROLL' FOR ANOTHER GAME    ");
    EXPECT_EQ(rollsLine(), "You have 0 roll(s) remaining this turn.");
    EXPECT_EQ(readChar(7, 63), 201);
    EXPECT_EQ(attrAt(7, 63), 14);
    EXPECT_EQ(attrAt(22, 61), 8 + 16);  // OOPS off: the last box is never undoable
    EXPECT_EQ(game.quintroCount, 3);
}

TEST_F(GameFlow, RollAfterTheEndStartsANewGame) {
    playWholeGame();
    // This click on ROLL only starts the new game. It throws nothing, which is why three rolls
    // remain below.
    clickCell(13, 43);
    vortest::runProgram();
    EXPECT_TRUE(scripted::scriptDone());
    EXPECT_EQ(game.gameOver, 0);
    EXPECT_EQ(game.turnCount, 1);
    EXPECT_EQ(game.rollsLeft, 3);
    EXPECT_EQ(game.quintroCount, 0);
    expectEmptyCard();
    EXPECT_EQ(screenText(9, 72, 5), "o   o");  // the dice keep their faces until the first throw
    EXPECT_EQ(readChar(7, 71), 201);
    EXPECT_EQ(attrAt(7, 71), 11);
    EXPECT_EQ(rollsLine(), "You have 3 roll(s) remaining this turn.");
    EXPECT_EQ(panel(18), "    CLICK ON `ROLL' FOR ANOTHER GAME    ");  // until another remark
    EXPECT_EQ(attrAt(13, 42), 7 + 16);  // ROLL raised again
}

TEST_F(GameFlow, HalfTimeRemarkAfterTheTwentiethScoring) {
    for (int turn = 0; turn < 20; ++turn) {
        // The 14 turns are reused across columns: turn 13 ends column 1, and turn 19 takes entry 5
        // in column 2.
        roll(kColumnTurns[turn % 14].dice);
        clickBox(kColumnTurns[turn % 14].row, turn / 14 + 1);
    }
    roll({1, 2, 3, 4, 6});
    vortest::runProgram();
    EXPECT_EQ(game.turnCount, 21);
    EXPECT_EQ(panel(16), "I wonder if you'll set a new high score ");
    EXPECT_EQ(rollsLine(), "You have 2 roll(s) remaining this turn.");
}

TEST_F(GameFlow, ZeroAnsweredNo) {
    roll({1, 2, 3, 4, 6});
    // Box 10 would score zero with these dice, so the game asks first; the next click answers NO
    // at (22, 53), where YES is at (22, 43).
    clickBox(10, 1);
    clickCell(22, 53);
    vortest::runProgram();
    EXPECT_EQ(game.scoreCard[10][1], -1);
    EXPECT_EQ(screenText(16, 22, 2), "__");
    EXPECT_EQ(panel(16), "Good choice!  Too many zeros and you'll ");
    EXPECT_EQ(game.rollsLeft, 2);
    EXPECT_EQ(rollsLine(), "You have 2 roll(s) remaining this turn.");
    EXPECT_EQ(game.turnCount, 1);
    EXPECT_EQ(screenText(23, 20, 4), "    ");
    EXPECT_EQ(attrAt(22, 61), 8 + 16);
}

TEST_F(GameFlow, ZeroAnsweredYes) {
    roll({1, 2, 3, 4, 6});
    clickBox(10, 1);
    clickCell(22, 43);
    vortest::runProgram();
    EXPECT_EQ(game.scoreCard[10][1], 0);
    EXPECT_EQ(screenText(16, 22, 2), " 0");
    EXPECT_EQ(screenText(21, 21, 3), "  0");
    // A box scored as zero makes the column total a visible 0, where an untouched column stays
    // blank.
    EXPECT_EQ(screenText(23, 20, 4), "   0");
    EXPECT_EQ(panel(16), "Don't forget to play your best rolls in ");
    EXPECT_EQ(game.turnCount, 2);
    EXPECT_EQ(game.rollsLeft, 3);
    EXPECT_EQ(attrAt(22, 61), 7 + 16);  // OOPS on
}

TEST_F(GameFlow, BonusRollAward) {
    for (int column = 1; column <= 3; ++column) {
        roll({5, 5, 5, 5, 5});
        clickBox(13, column);
    }
    // Box 13 is already filled in all three columns, so this throw earns the 100 point award with
    // no click. The total is 50 * (1 + 2 + 3) + 100 = 400, and the award ends the turn, giving
    // turn 5 with three fresh rolls.
    roll({2, 2, 2, 2, 2});
    vortest::runProgram();
    EXPECT_EQ(game.bonusPoints, 100);
    EXPECT_EQ(screenText(24, 54, 5), "  100");
    EXPECT_EQ(screenText(24, 74, 5), "  400");
    EXPECT_EQ(game.rollsLeft, 3);
    EXPECT_EQ(rollsLine(), "You have 3 roll(s) remaining this turn.");
    EXPECT_EQ(game.turnCount, 5);
    for (int row = 1; row <= 14; ++row) {
        for (int column = 1; column <= 3; ++column) EXPECT_EQ(game.scoreCard[row][column], row == 13 ? 50 : -1);
    }
    EXPECT_EQ(attrAt(22, 61), 8 + 16);  // the award is not undoable
    EXPECT_EQ(panel(16), "Some people play an entire game without ");
}

TEST_F(GameFlow, OopsAfterAScoringWithNoThrowLeft) {
    roll({1, 2, 3, 4, 6});
    // Picks die 1 to be thrown again, so the single value that follows goes to it. After the
    // second such throw the dice are 6, 2, 3, 4, 6 and no roll is left.
    clickDie(1);
    roll({5});
    clickDie(1);
    roll({6});
    clickBox(14, 2);
    clickCell(22, 63);
    vortest::runProgram();
    EXPECT_EQ(game.dice[1], 6);
    EXPECT_EQ(game.scoreCard[14][2], -1);
    EXPECT_EQ(screenText(20, 27, 2), "__");
    EXPECT_EQ(screenText(24, 74, 5), "    0");
    // Undoing restores the turn as it stood when the box was clicked, so the used throws do not
    // come back.
    EXPECT_EQ(game.rollsLeft, 0);
    EXPECT_EQ(rollsLine(), "You have 0 roll(s) remaining this turn.");
    EXPECT_EQ(game.turnCount, 1);
    for (int x = 39; x <= 71; x += 8) {
        EXPECT_EQ(readChar(7, x), 201);
        EXPECT_EQ(attrAt(7, x), 14);
    }
    EXPECT_EQ(attrAt(22, 61), 8 + 16);
    EXPECT_EQ(screenText(9, 40, 5), "o   o");  // the same throw
}

TEST_F(GameFlow, DieClickAfterAnUndoToNoThrowsLeft) {
    roll({1, 2, 3, 4, 6});
    clickDie(2);
    roll({5});
    clickDie(2);
    roll({6});
    clickBox(1, 1);
    clickCell(22, 43);  // YES: no ones
    clickCell(22, 63);
    // With no roll left the click is refused with a remark. Die 3 is drawn from column 39 + 2 * 8
    // = 55, where its frame is checked below.
    clickDie(3);
    vortest::runProgram();
    EXPECT_EQ(game.scoreCard[1][1], -1);
    EXPECT_EQ(panel(16), "Sorry, but you'll have to play those    ");
    EXPECT_EQ(readChar(7, 55), 201);
}

// OOPS while it is off: no press, no sound, nothing changes.
TEST_F(GameFlow, DisabledOopsDoesNothing) {
    roll({1, 2, 3, 4, 6});
    vortest::runProgram();
    // Copied, because the second game draws over the same video memory.
    std::vector<uint8_t> video(screen.video, screen.video + kVisibleBytes);
    std::size_t tones = scripted::tones().size();
    GameState before = game;

    // Called by hand to reset the program and queue Enter again, so that both games start alike
    // and differ only in the OOPS click.
    SetUp();
    roll({1, 2, 3, 4, 6});
    clickCell(22, 63);
    vortest::runProgram();
    // Shows that the click was really taken in; left unread, it would make the comparisons below
    // pass for nothing.
    EXPECT_TRUE(scripted::scriptDone());
    EXPECT_EQ(std::vector<uint8_t>(screen.video, screen.video + kVisibleBytes), video);
    EXPECT_EQ(scripted::tones().size(), tones);
    EXPECT_EQ(game.rollsLeft, before.rollsLeft);
    EXPECT_EQ(game.turnCount, before.turnCount);
}

}  // namespace
