// The whole program: a resumed game through HELP and SCORES, QUIT with YES or NO, and the next start.
#include <gtest/gtest.h>

#include <string>

#include "files/files_fixture.h"
#include "files/state_file.h"

namespace {

using filestest::imageOf;

std::string playedGame() {
    std::string file = "Ann\r\n3\r\n";
    for (int i = 1; i < 42; ++i) file += "-1\r\n";
    return file + "0\r\n6\r\n6\r\n2\r\n6\r\n1\r\n1\r\n2\r\n0\r\n";
}

// Columns 1..38 of every row: the part of the board that the buttons, dice and panel leave alone.
std::string leftOfTheDice(const std::string& video) {
    std::string cells;
    for (int row = 0; row < 25; ++row) cells += video.substr(static_cast<size_t>(row * 160), 76);
    return cells;
}

class QuitAndResume : public testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"SETUP.IMG", "MAIN.IMG", "MASTERS.IMG"}) dir.write(name, imageOf(2));
        for (int page = 1; page <= 9; ++page) dir.write("HELP.PG" + std::to_string(page), imageOf(40 + page));
        dir.write("PLAYER.CFG", "Ann\r\n");
        dir.write("GAMESAVE.0", playedGame());
        dir.write("BRDSAVE.0", imageOf(1));
        vortest::resetProgram();
        scripted::key("\r");
    }
    // Help paged and left, the masters screen, then QUIT answered.
    scripted::Exit playAndQuit(bool yes) {
        for (auto [row, column] : {std::pair{22, 70}, {24, 50}, {24, 40}, {13, 50}, {5, 5}, {13, 70}}) {
            scripted::click(row, column, 0, 0.5);
        }
        // The click answers message 8; answerYes is set as that click sets it.
        game.answerYes = yes ? kTrue : kFalse;
        scripted::click(22, yes ? 40 : 50, 0, 0.5);
        return vortest::runProgram();
    }
    vortest::GameDirectory dir;
};

TEST_F(QuitAndResume, YesSavesTheGameAndTheNextStartGoesOnWithIt) {
    scripted::Exit exit = playAndQuit(true);
    EXPECT_EQ(exit.status, 0);
    EXPECT_EQ(exit.lastLine, "Thank you for playing VOR.");
    EXPECT_EQ(dir.read("GAMESAVE.0"), playedGame());
    std::string savedBoard = dir.read("BRDSAVE.0");
    ASSERT_EQ(savedBoard.size(), 16391u);
    EXPECT_TRUE(leftOfTheDice(savedBoard.substr(7)) == leftOfTheDice(imageOf(1).substr(7)));
    EXPECT_FALSE(dir.exists("LASTSCRN.IMG"));

    vortest::resetProgram();
    scripted::key("\r");
    EXPECT_EQ(vortest::runProgram().status, scripted::kScriptEnded);  // waiting in the main loop
    EXPECT_EQ(game.scoreCard[1][1], 3);
    EXPECT_EQ(game.scoreCard[2][1], -1);
    EXPECT_EQ(game.dice[1], 6);
    EXPECT_EQ(game.dice[5], 1);
    EXPECT_EQ(game.rollsLeft, 1);
    EXPECT_EQ(game.turnCount, 2);
    EXPECT_EQ(game.undoAvailable, 0);
    EXPECT_TRUE(leftOfTheDice(filestest::shownVideo()) == leftOfTheDice(savedBoard.substr(7)));
    EXPECT_FALSE(dir.exists("GAMESAVE.0") || dir.exists("BRDSAVE.0"));
}

TEST_F(QuitAndResume, NoLeavesNoSavedGameAndTheNextStartIsANewGame) {
    scripted::Exit exit = playAndQuit(false);
    EXPECT_EQ(exit.lastLine, "Thank you for playing VOR.");
    EXPECT_FALSE(dir.exists("GAMESAVE.0") || dir.exists("BRDSAVE.0"));

    vortest::resetProgram();
    scripted::key("\r");
    vortest::runProgram();
    EXPECT_EQ(game.dice[1], 0);
    EXPECT_EQ(game.scoreCard[1][1], -1);
}

}  // namespace

namespace {

// From a fresh game: a throw, die 2 clicked, the sound switched; QUIT and YES; the next start.
TEST(QuitAndResumeFromPlay, TheNextStartHasTheDiceSelectionAndTheSoundSwitchBack) {
    vortest::GameDirectory dir;
    dir.write("PLAYER.CFG", "Ann\r\n");
    vortest::resetProgram();
    scripted::key("\r");
    scripted::queueDieFaces({2, 3, 4, 5, 6});
    for (auto [row, column] : {std::pair{13, 40}, {9, 50}, {13, 60}, {13, 70}, {22, 40}}) {
        scripted::click(row, column, 0, 5.0);  // long enough for the throw's animation
    }
    ASSERT_EQ(vortest::runProgram().lastLine, "Thank you for playing VOR.");
    ASSERT_TRUE(dir.exists("GAMESAVE.0"));
    std::string board = dir.read("BRDSAVE.0").substr(7);
    auto cell = [&board](int row, int column, int byte) {
        return static_cast<uint8_t>(board[static_cast<size_t>(((row - 1) * 80 + column - 1) * 2 + byte)]);
    };

    vortest::resetProgram();
    scripted::key("\r");
    EXPECT_EQ(vortest::runProgram().status, scripted::kScriptEnded);
    const int16_t faces[6] = {0, 2, 3, 4, 5, 6};
    for (int die = 1; die <= 5; ++die) EXPECT_EQ(game.dice[die], faces[die]);
    EXPECT_EQ(game.rollsLeft, 2);
    for (int column = 39; column <= 71; column += 8) EXPECT_EQ(readChar(7, column), cell(7, column, 0)) << column;
    EXPECT_NE(readChar(7, 47), readChar(7, 39));  // die 2 was clicked, die 1 was not
    EXPECT_EQ(readAttr(13, 61), cell(13, 61, 1));
    std::string mainImage = dir.read("MAIN.IMG");
    ASSERT_GE(mainImage.size(), 7u + 4000u);
    EXPECT_NE(readAttr(13, 61), static_cast<uint8_t>(mainImage[7 + ((13 - 1) * 80 + 60) * 2 + 1]));  // switched
    EXPECT_FALSE(dir.exists("GAMESAVE.0") || dir.exists("BRDSAVE.0"));
}

}  // namespace
