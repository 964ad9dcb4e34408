// The player gone from the display mid-game (the browser's page hidden): the unfinished game is kept
// in a slot at once, as a hang-up keeps it, so that a page closed or discarded meanwhile is resumed
// at the next start; the player back plays on as if nothing had happened.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "files/record_file.h"
#include "platform/scripted/scripted.h"
#include "support/board_clicks.h"
#include "support/game_run.h"

namespace {

using vortest::kClickPause;

class Away : public testing::Test {
protected:
    void SetUp() override {
        vortest::resetProgram();
        scripted::key("\r");
    }

    // The record's lines after its header, by their first word.
    std::vector<std::string> recordWords() const {
        std::istringstream lines(dir.read(recordFileName("John Doe")));
        std::vector<std::string> words;
        std::string line;
        std::getline(lines, line);
        while (std::getline(lines, line)) words.push_back(line.substr(0, line.find(' ')));
        return words;
    }

    vortest::GameDirectory dir;
};

using Words = std::vector<std::string>;

// The page closed or discarded while away: the run ends there, and the next start goes on.
TEST_F(Away, TheGameIsKeptAtOnceAndTheNextStartResumesIt) {
    vortest::roll({6, 6, 5, 5, 1});
    vortest::clickBox(14, 1);  // Chance: 23
    vortest::roll({2, 2, 3, 3, 4});
    scripted::leave(kClickPause);
    scripted::leave(1.0);  // hidden, then frozen: one absence, one save
    EXPECT_EQ(vortest::runProgram().status, scripted::kScriptEnded);
    EXPECT_TRUE(dir.exists("GAMESAVE.0"));
    EXPECT_TRUE(dir.exists("BRDSAVE.0"));
    EXPECT_FALSE(dir.exists("GAMESAVE.1"));
    EXPECT_EQ(recordWords(), (Words{"game", "throw", "score", "throw", "save"}));
    GameState resumed = vortest::startAgain();
    EXPECT_EQ(resumed.scoreCard[14][1], 23);
    EXPECT_EQ(resumed.rollsLeft, 2);
    EXPECT_EQ(resumed.dice[5], 4);
    EXPECT_FALSE(dir.exists("GAMESAVE.0"));
}

TEST_F(Away, BackThePlayerPlaysOnAndAQuitSavesIntoTheOneSlot) {
    vortest::roll({6, 6, 5, 5, 1});
    scripted::leave(kClickPause);
    scripted::move(3, 22, 1.0);  // a mouse passing over the page is not the player's return
    vortest::clickBox(14, 1);    // back: Chance
    vortest::clickCell(13, 70);  // QUIT, then YES
    vortest::clickCell(22, 40);
    EXPECT_EQ(vortest::runProgram().status, 0);
    EXPECT_TRUE(dir.exists("GAMESAVE.0"));
    EXPECT_FALSE(dir.exists("GAMESAVE.1"));
    EXPECT_FALSE(dir.exists("BRDSAVE.1"));
    EXPECT_EQ(recordWords(), (Words{"game", "throw", "save", "resume", "score", "save"}));
    GameState resumed = vortest::startAgain();
    EXPECT_EQ(resumed.scoreCard[14][1], 23);
    EXPECT_EQ(resumed.rollsLeft, 3);
}

// While away the slot holds the box empty; the question itself stays up for the player's answer.
TEST_F(Away, DuringTheZeroQuestionTheSlotHoldsTheBoxEmptyAndTheAnswerStillCounts) {
    vortest::roll({1, 2, 3, 4, 6});
    vortest::clickCell(13, 22);  // Two Pair: nothing, so the game asks first
    scripted::leave(kClickPause);
    vortest::clickCell(22, 40);  // back: YES
    vortest::runProgram();
    EXPECT_EQ(game.scoreCard[7][1], 0);
    EXPECT_FALSE(dir.exists("GAMESAVE.0"));
    EXPECT_EQ(recordWords(), (Words{"game", "throw", "save", "resume", "score"}));

    vortest::resetProgram();
    dir.remove(recordFileName("John Doe"));
    scripted::key("\r");
    vortest::roll({1, 2, 3, 4, 6});
    vortest::clickCell(13, 22);
    scripted::leave(kClickPause);
    vortest::runProgram();  // closed while away
    EXPECT_EQ(vortest::startAgain().scoreCard[7][1], -1);
    EXPECT_EQ(vortest::screenText(13, 22, 2), "__");
    EXPECT_EQ(vortest::screenText(18, 39, 40).find("SCORE IT AS ZERO"), std::string::npos);
}

// Left while the quit question is up: kept in the slot in hand; the answer, once back, is the answer
// to that question.
TEST_F(Away, DuringTheQuitQuestionTheGameIsKeptAndTheAnswerDecidesAsBefore) {
    struct Case {
        int column;  // of the button that answers; 0: the page closed while away
        int status;
        bool saved;
    };
    for (Case answer : {Case{0, scripted::kScriptEnded, true}, Case{40, 0, true}, Case{50, 0, false}}) {
        SCOPED_TRACE(answer.column);
        vortest::resetProgram();
        dir.remove("GAMESAVE.0");
        scripted::key("\r");
        vortest::roll({3, 3, 3, 3, 2});
        vortest::clickCell(13, 70);  // QUIT: the board goes into slot 0, then the question
        scripted::leave(kClickPause);
        if (answer.column != 0) vortest::clickCell(22, answer.column);
        EXPECT_EQ(vortest::runProgram().status, answer.status);
        EXPECT_EQ(dir.exists("GAMESAVE.0"), answer.saved);
        EXPECT_EQ(dir.exists("BRDSAVE.0"), answer.saved);
        EXPECT_FALSE(dir.exists("GAMESAVE.1"));
    }
}

}  // namespace
