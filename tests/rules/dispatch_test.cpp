// What a click does at each point of a turn: the refusals with their messages, and at game over.
#include <gtest/gtest.h>

#include <string>

#include "board/dice.h"
#include "platform/platform.h"
#include "rules/board_fixture.h"
#include "screen/text_screen.h"

namespace {

using vortest::Board;
using vortest::panelLine;
using vortest::screenText;

// Sends clicks the way the main loop would see them: hitTest turns a screen cell into a target and
// dispatchTarget acts on it according to the throws left, the card and the end of the game. The
// refusals run from one table and are checked for the message as well as for an unchanged turn.
// The two tests at game over fill all 42 boxes and let the tally find the end, since a new game or
// an exit without a question depends on it.
constexpr const char* kFilled = "Oops!  You've already entered a score in";
constexpr const char* kNoThrowLeft = "Sorry, but you'll have to play those    ";
constexpr const char* kNewTurnDie = "Remember, this is a new turn.  You need ";
constexpr const char* kNewTurnBox = "You must like that roll.  It's too bad  ";

struct Refusal {
    const char* what;
    int rollsLeft;
    int row, column;  // the cell clicked
    const char* message;
};

// The order of the checks matters. Before the first throw a filled box gets the new-turn message,
// and later the filled message wins even with no throw left. Cells (3, 27) and (3, 28) are both
// halves of the box in row 1, column 2; (4, 22) is row 2, column 1.
const Refusal kRefusals[] = {
    {"an empty box before the first throw", 3, 4, 22, kNewTurnBox},
    {"a filled box before the first throw", 3, 3, 27, kNewTurnBox},
    {"a die before the first throw", 3, 9, 50, kNewTurnDie},
    {"a die with no throw left", 0, 11, 78, kNoThrowLeft},
    {"ROLL with no throw left", 0, 13, 40, kNoThrowLeft},
    {"a filled box after a throw", 2, 3, 28, kFilled},
    {"a filled box with no throw left", 0, 3, 27, kFilled},
};

TEST_F(Board, RefusedClicksShowTheirMessageAndChangeNothing) {
    for (const Refusal& r : kRefusals) {
        SCOPED_TRACE(r.what);
        SetUp();
        game.scoreCard[1][2] = 4;
        tallyScoreCard();
        setDice({1, 2, 2, 5, 6});
        for (int die = 1; die <= 5; ++die) drawDieFace(39 + 8 * (die - 1), game.dice[die]);
        // The throws are set after the tally, because the tally starts the turn with 3 and would
        // overwrite them.
        game.rollsLeft = static_cast<int16_t>(r.rollsLeft);
        // Five dice of 8 cells fill columns 39 to 78. Toggling any die changes its corners and so
        // this text.
        std::string frames = screenText(7, 39, 40);
        int turns = game.turnCount;
        dispatchTarget(hitTest(r.row, r.column));
        EXPECT_EQ(panelLine(16), r.message);
        EXPECT_EQ(game.rollsLeft, r.rollsLeft);
        EXPECT_EQ(game.turnCount, turns);
        EXPECT_EQ(game.scoreCard[1][2], 4);
        EXPECT_EQ(game.scoreCard[2][1], -1);
        EXPECT_EQ(screenText(7, 39, 40), frames);
        EXPECT_EQ(game.dice[5], 6);
    }
}

TEST_F(Board, YesAndNoOutsideAQuestionOnlyPress) {
    for (int column : {vortest::kYesColumn, vortest::kNoColumn}) {
        SetUp();
        // The answer is set beforehand so that a press that wrote to it, as NO could, would be
        // noticed.
        game.answerYes = -1;
        game.rollsLeft = 2;
        std::string before = panelLine(16);
        std::size_t tones = scripted::tones().size();
        dispatchTarget(hitTest(vortest::kYesRow, column));
        platform::waitForInput(1000);
        EXPECT_EQ(game.answerYes, -1);
        EXPECT_EQ(panelLine(16), before);
        EXPECT_GT(scripted::tones().size(), tones);  // the click of the press
        EXPECT_EQ(vortest::attrAt(22, column == vortest::kYesColumn ? 41 : 51), 7 + 16);
    }
}

// After the end of a game: boxes are filled, dice have no throw left, ROLL starts the next game.
TEST_F(Board, RollAtGameOverStartsANewGame) {
    for (int row = 1; row <= 14; ++row) {
        for (int column = 1; column <= 3; ++column) game.scoreCard[row][column] = 2;
    }
    setDice({3, 3, 4, 4, 6});
    drawDieFace(71, 6);
    tallyScoreCard();
    ASSERT_EQ(game.gameOver, -1);
    EXPECT_TRUE(finishes([] { dispatchTarget(hitTest(13, 45)); }));  // set up, then back to the main loop
    EXPECT_EQ(game.gameOver, 0);
    EXPECT_EQ(game.turnCount, 1);
    EXPECT_EQ(game.rollsLeft, 3);
    EXPECT_EQ(game.dice[5], 0);
    EXPECT_EQ(screenText(3, 22, 2), "__");
    EXPECT_EQ(screenText(24, 74, 5), "    0");
    // The new game clears the value of die 5 but leaves its picture: this is still the middle line
    // of the six drawn above.
    EXPECT_EQ(screenText(9, 72, 5), "o   o");
}

// A finished game has nothing to save: QUIT presses the button and ends without the question.
TEST_F(Board, QuitAfterTheEndOfAGameEndsAtOnce) {
    for (int row = 1; row <= 14; ++row) {
        for (int column = 1; column <= 3; ++column) game.scoreCard[row][column] = 2;
    }
    setDice({3, 3, 4, 4, 6});
    tallyScoreCard();
    ASSERT_EQ(game.gameOver, -1);
    // If dispatchTarget returned instead of ending the program, this would stay as initialised and
    // the check of the last line would fail.
    scripted::Exit exit{};
    try {
        dispatchTarget(hitTest(13, 70));
    } catch (const scripted::Exit& ended) {
        exit = ended;
    }
    EXPECT_EQ(exit.status, 0);
    EXPECT_EQ(exit.lastLine, "Thank you for playing VOR.");
    EXPECT_FALSE(dir.exists("BRDSAVE.0"));
    EXPECT_FALSE(dir.exists("GAMESAVE.0"));
}

}  // namespace
