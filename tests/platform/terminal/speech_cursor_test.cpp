// The screen-reader setting's cursor: shown and left where speech starts once a refresh is drawn,
// hidden while it is; in the terminal program after each event of a turn, and hidden without the setting.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/terminal/cursor_tracker.h"
#include "platform/terminal/pty_program.h"
#include "platform/terminal/speech_cursor.h"

namespace {

using vortest::replayCursor;
using vortest::TerminalCursor;

TEST(SpeechCursor, ShownAtTheSpotAfterTheDrawingAndOnlyMovedWhenItMoves) {
    terminal::ShownScreen shown;
    const std::string drawn = "\x1b[5;5Hab";  // renderChanges' bytes, which leave the cursor at (5, 7)
    shown.row = 5;
    shown.column = 7;
    std::string first = terminal::withSpeechCursor(shown, drawn, 16, 39);
    EXPECT_EQ(first, drawn + "\x1b[16;39H\x1b[?25h");  // hidden already: shown once it is in place
    EXPECT_TRUE(shown.cursorShown);
    EXPECT_EQ(terminal::withSpeechCursor(shown, "", 16, 39), "");  // nothing changed: nothing sent
    EXPECT_EQ(terminal::withSpeechCursor(shown, "", 3, 22), "\x1b[3;22H");
    shown.row = 5;
    shown.column = 7;
    std::string again = terminal::withSpeechCursor(shown, drawn, 3, 22);
    EXPECT_EQ(again, "\x1b[?25l" + drawn + "\x1b[3;22H\x1b[?25h");  // never seen wandering over the cells
    terminal::forgetShown(shown);  // a cleared terminal: its cursor is hidden as the game takes it over
    EXPECT_FALSE(shown.cursorShown);
}

TEST(SpeechCursor, TheTrackerFollowsMovesTextAndVisibility) {
    TerminalCursor at = replayCursor("\x1b[?25l\x1b[4;7Habc\x1b[2C\x1b[0;1;33mé\x1b[H\x1b[12;80Hxy");
    EXPECT_EQ(at.row, 13);
    EXPECT_EQ(at.column, 2);
    EXPECT_FALSE(at.shown);
    at = replayCursor("\x1b[9;3H\x1b[?25h\r\n", at);
    EXPECT_EQ(at.row, 10);
    EXPECT_EQ(at.column, 1);
    EXPECT_TRUE(at.shown);
}

// Without the setting, the rolls-left line is drawn last after a throw.
constexpr std::string_view kThrowDone = "\x1b[20;48H";

class TerminalSpeech : public testing::Test {
protected:
    enum class Setting { off, option, settingsLine };
    void start(Setting setting) {
        program.copyGameImages();
        program.mouseAnswer = "\x1b[?1000;0$y";  // by keys, as a screen reader's player plays
        if (setting == Setting::option) program.arguments = {"--screen-reader"};
        if (setting == Setting::settingsLine) program.write("SETTINGS.CFG", "# mine\nscreen-reader on\n");
        program.start();
        ASSERT_TRUE(program.waitFor("Not available"));
    }
    // Waits up to five seconds for a refresh to leave the cursor shown at the cell.
    void expectCursorAt(int row, int column, const char* after) {
        TerminalCursor at;
        program.waitUntil([&] {
            at = replayCursor(program.output());
            return at.shown && at.row == row && at.column == column;
        });
        EXPECT_TRUE(at.shown) << after;
        EXPECT_EQ(at.row, row) << after;
        EXPECT_EQ(at.column, column) << after;
    }
    // With the setting, the cursor goes to the dice once they have settled, right after the rolls left.
    void throwDice(std::string_view done = "2\x1b[8;39H\x1b[?25h") {
        size_t before = program.output().size();
        program.send("r");
        ASSERT_TRUE(program.waitFor(done, 10.0, before)) << "the throw did not end";
    }
    void endGame() {
        program.send("Q");
        ASSERT_TRUE(program.waitFor("You haven't finished this game."));
        program.send("N");
        int status = program.waitForEnd();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    vortest::PtyProgram program;
};

TEST_F(TerminalSpeech, WithTheSettingTheCursorIsWhereSpeechStartsAfterEachEvent) {
    start(Setting::option);
    expectCursorAt(5, 44 + 8, "the name field, after \"John Doe\"");
    program.send("Ann");
    ASSERT_TRUE(program.waitFor("Ann"));
    expectCursorAt(5, 44 + 3, "the name typed");
    program.send("\r");
    ASSERT_TRUE(program.waitFor("Hello, Ann."));
    expectCursorAt(16, 39, "the greeting");
    throwDice();
    expectCursorAt(8, 39, "a throw");
    program.send("\x1b[A");  // Up: Ones of the first column
    expectCursorAt(3, 22, "an arrow");
    program.send("\x1b[A\x1b[A\x1b[C");  // Chance, Quintro, then its second column
    expectCursorAt(19, 27, "arrows");
    size_t before = program.output().size();
    program.send("\r");  // Quintro: a zero, unless the dice are five of a kind
    ASSERT_TRUE(program.waitFor("\x1b[16;39H", 5.0, before));
    expectCursorAt(16, 39, "the zero question or the Quintro");
    program.send("y");
    ASSERT_TRUE(program.waitForIdle());
    before = program.output().size();
    program.send("\x1b[B");  // Down: Chance of the second column
    expectCursorAt(20, 27, "an arrow after the scoring");
    throwDice();
    expectCursorAt(8, 39, "the next turn's throw");
    before = program.output().size();
    program.send("\r");  // Chance: any throw scores there
    ASSERT_TRUE(program.waitFor("\x1b[16;39H", 5.0, before));
    expectCursorAt(16, 39, "a scoring's remark");
    endGame();
}

// A saved game of John Doe's with every box filled but Chance of the third column: its state file, and
// its board with the boxes' figures written into the board image.
void saveLastBoxLeft(const vortest::PtyProgram& program) {
    std::string state = "John Doe\r\n";
    for (int index = 0; index < 42; ++index) {
        int row = index % 14 + 1, column = index / 14 + 1;
        state += (row == 14 && column == 3 ? "-1" : row == 14 ? "20" : "0") + std::string("\r\n");
    }
    for (const char* number : {"0", "1", "2", "3", "4", "6", "3", "42", "0"}) state += number + std::string("\r\n");
    program.write("GAMESAVE.0", state);
    std::ifstream image(program.directory() + "/MAIN.IMG", std::ios::binary);
    std::string board((std::istreambuf_iterator<char>(image)), std::istreambuf_iterator<char>());
    for (int row = 1; row <= 14; ++row) {
        for (int column = 1; column <= 3; ++column) {
            if (row == 14 && column == 3) continue;
            int screenRow = row <= 6 ? row + 2 : row + 6, screenColumn = 5 * column + 17;
            const char* figure = row == 14 ? "20" : " 0";
            for (int k = 0; k < 2; ++k) board[7 + ((screenRow - 1) * 80 + screenColumn - 1 + k) * 2] = figure[k];
        }
    }
    program.write("BRDSAVE.0", board);
}

TEST_F(TerminalSpeech, TheGamesEndLeavesTheCursorOnTheMessage) {
    program.copyGameImages();
    saveLastBoxLeft(program);
    program.mouseAnswer = "\x1b[?1000;0$y";
    program.arguments = {"--screen-reader"};
    program.start();
    ASSERT_TRUE(program.waitFor("Not available"));
    program.send("\r");
    expectCursorAt(20, 39, "the resumed board, with no message: its throws left");
    ASSERT_TRUE(program.waitForIdle());  // past the pause of the resume, which takes a key
    throwDice();
    program.send("\x1b[A");  // the one empty box
    expectCursorAt(20, 32, "the arrow to the last box");
    size_t before = program.output().size();
    program.send("\r");
    ASSERT_TRUE(program.waitFor("\x1b[16;39H", 8.0, before));
    expectCursorAt(16, 39, "the game's end");
}

TEST_F(TerminalSpeech, TheSettingsFileTurnsItOnAsTheOptionDoes) {
    start(Setting::settingsLine);
    expectCursorAt(5, 44 + 8, "the name field");
    program.send("\r");
    ASSERT_TRUE(program.waitFor("Hello, John Doe."));
    expectCursorAt(16, 39, "the greeting");
}

TEST_F(TerminalSpeech, WithoutTheSettingTheCursorStaysHidden) {
    start(Setting::off);
    program.send("\r");
    ASSERT_TRUE(program.waitFor("Hello, John Doe."));
    throwDice(kThrowDone);
    program.send("\x1b[A");
    ASSERT_TRUE(program.waitFor("\x1b[3;22H"));
    ASSERT_TRUE(program.waitForIdle());
    EXPECT_FALSE(replayCursor(program.output()).shown);
    EXPECT_EQ(program.output().find("\x1b[?25h"), std::string::npos);
    endGame();
}

}  // namespace
