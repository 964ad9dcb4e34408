// The screen-reader setting's cursor and its plain-words line: the cursor shown at the line's start
// once a refresh is drawn, hidden while it is; the words wrapped onto the foot of the screen; in the
// terminal program the line at the cursor after each step of a turn, a throw sent settled, and no cursor
// without the setting.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "platform/terminal/cursor_tracker.h"
#include "platform/terminal/pty_program.h"
#include "platform/terminal/speech_cursor.h"
#include "platform/terminal/speech_line.h"
#include "platform/terminal/terminal_screen.h"
#include "platform/terminal/unspoken_picture.h"

namespace {

using vortest::replayCursor;
using vortest::TerminalCursor;

TEST(SpeechCursor, ShownAtTheSpotAfterTheDrawingAndOnlyMovedWhenItMoves) {
    terminal::ShownScreen shown;
    const std::string drawn = "\x1b[5;5Hab";  // renderChanges' bytes, which leave the cursor at (5, 7)
    auto around = [&](std::vector<std::string> writes, int row, int column) {
        terminal::withSpeechCursor(shown, writes, row, column);
        return writes;
    };
    shown.row = 5;
    shown.column = 7;
    using Writes = std::vector<std::string>;
    EXPECT_EQ(around({drawn}, 16, 39), Writes{drawn + "\x1b[16;39H\x1b[?25h"});  // hidden already: shown once in place
    EXPECT_TRUE(shown.cursorShown);
    EXPECT_EQ(around({}, 16, 39), Writes{});  // nothing changed: nothing sent
    EXPECT_EQ(around({}, 3, 22), Writes{"\x1b[3;22H"});
    shown.row = 5;
    shown.column = 7;
    // Never seen wandering over the cells, however many writes the refresh takes.
    EXPECT_EQ(around({drawn, "x"}, 3, 22), (Writes{"\x1b[?25l" + drawn, "x\x1b[3;22H\x1b[?25h"}));
    terminal::forgetShown(shown);  // a cleared terminal: its cursor is hidden as the game takes it over
    EXPECT_FALSE(shown.cursorShown);
}

// The picture's text as a terminal's screen reader sees it: the rows joined by newlines.
std::string textOf(const terminal::Frame& frame) {
    std::string text;
    for (int cell = 0; cell < terminal::kCells; ++cell) {
        if (cell > 0 && cell % 80 == 0) text += '\n';
        text += frame.cells[cell].glyph == U'~' ? '~' : frame.cells[cell].glyph == U' ' ? ' ' : 'x';
    }
    return text;
}

// The new text of a piece, from its first changed cell to its last, as a VTE terminal reports it.
std::string newText(const terminal::ShownScreen& shown, const terminal::Frame& frame, terminal::RowSpan piece) {
    int first = -1, last = -1;
    for (int cell = (piece.first - 1) * 80; cell < piece.last * 80; ++cell) {
        if (shown.known[cell] && shown.cells[cell].glyph == frame.cells[cell].glyph) continue;
        if (first < 0) first = cell;
        last = cell;
    }
    if (first < 0) return "";
    std::string text = textOf(frame);
    return text.substr(static_cast<size_t>(first + first / 80), static_cast<size_t>(last - first + last / 80 - first / 80 + 1));
}

TEST(UnspokenPicture, EveryPieceOfNewTextRunsOnIntoAMarkedLineAndNothingIsSeen) {
    terminal::Frame before;
    for (int row = 1; row <= 25; ++row) {
        for (int column = 3; column <= 60; column += 2) before.cells[(row - 1) * 80 + column - 1].glyph = U'\u2551';
    }
    before.cells[4 * 80].glyph = U'x';  // row 5 starts with a glyph: never marked
    terminal::ShownScreen shown;
    const struct {
        const char* what;
        std::vector<int> changedRows;
        int wordsRow;
    } cases[] = {
        {"the first screen, whole", {}, 26},
        {"a change within one row", {7}, 24},
        {"the last row above the words", {23}, 24},
        {"one row above an unmarked row", {4}, 26},
        {"rows far apart", {2, 20}, 26},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        terminal::Frame frame = before;
        if (!each.changedRows.empty()) {
            terminal::forgetShown(shown);
            terminal::markPicture(shown, frame, each.wordsRow);
            for (int cell = 0; cell < terminal::kCells; ++cell) {
                shown.cells[cell] = frame.cells[cell];
                shown.known[cell] = true;
            }
            frame = before;
            for (int row : each.changedRows) frame.cells[(row - 1) * 80 + 9].glyph = U'o';
        }
        terminal::markPicture(shown, frame, each.wordsRow);
        for (int cell = 0; cell < terminal::kCells; ++cell) {
            const terminal::CellLook& look = frame.cells[cell];
            if (look.glyph == U'~') {
                EXPECT_EQ(look.foreground, look.background) << "a mark seen at " << cell;
            }
        }
        terminal::ShownScreen drawn = shown;
        std::vector<terminal::RowSpan> pieces = terminal::unspokenPieces(drawn, frame, each.wordsRow);
        ASSERT_FALSE(pieces.empty());
        for (const terminal::RowSpan& piece : pieces) {
            EXPECT_NE(newText(drawn, frame, piece).find("\n~"), std::string::npos) << piece.first << ".." << piece.last;
            EXPECT_LT(piece.last, each.wordsRow);
            int written = 0;  // a few rows' worth at most, which a terminal takes in at once
            for (int cell = (piece.first - 1) * 80; cell < piece.last * 80; ++cell) {
                written += !drawn.known[cell] || !(drawn.cells[cell] == frame.cells[cell]);
                drawn.cells[cell] = frame.cells[cell];
                drawn.known[cell] = true;
            }
            EXPECT_LE(written, 6 * 80);
        }
        for (int row = 1; row < std::min(each.wordsRow, 26); ++row) {
            EXPECT_EQ(frame.cells[(row - 1) * 80].glyph == U'~', row != 5) << "row " << row;
        }
    }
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

TEST(SpeechLine, TheWordsWrapAtBlanksOntoTheLastRowsEachFilledToTheWidth) {
    std::string words = "Hint: keep the two sixes and throw the other three; Enter throws. « Prev · Next »";
    for (int k = 0; k < 3; ++k) words += " " + words;
    std::vector<platform::OverlayCell> cells = terminal::speechLine(words);
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(cells.size() % 80, 0u);
    EXPECT_EQ(cells.back().row, 25);
    int rows = static_cast<int>(cells.size() / 80);
    EXPECT_EQ(cells.front().row, 26 - rows);
    std::string text;
    for (const platform::OverlayCell& cell : cells) {
        if (cell.column == 1 && !text.empty()) {
            EXPECT_NE(text.back(), '\0');
            text += '|';
        }
        text += static_cast<char>(cell.character);
    }
    EXPECT_EQ(text.find("|  "), std::string::npos) << "no row starts with a blank";
    EXPECT_EQ(text.find("sixes and throw"), text.find("sixes")) << "words are whole";
    EXPECT_NE(text.find(std::string("\xae Prev \xfa")), std::string::npos) << "in code page 437";
    EXPECT_TRUE(terminal::speechLine("").empty());
    std::vector<platform::OverlayCell> kept = terminal::speechLine("Selected: die 1.", 3);
    ASSERT_EQ(kept.size(), 3u * 80);  // rows given back stay, blank, above the words
    EXPECT_EQ(kept.front().character, ' ');
    EXPECT_EQ(kept[2 * 80].character, 'S');
    EXPECT_EQ(terminal::speechLine(std::string(1000, 'x') + " y").size(), 80u * terminal::kSpeechLineRows);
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
    // The words that end at the cursor, at the foot of the screen: the last rows' text up to the cursor
    // (with the board's rows above it), runs of blanks as one.
    std::string wordsAtCursor() {
        TerminalCursor at = replayCursor(program.output());
        if (!at.shown || at.row != 25) return "";
        vortest::TerminalScreen screen;
        screen.feed(program.output());
        std::string words;
        for (int row = 21; row < 25; ++row) words += screen.text(row, 1, 80) + " ";
        words += screen.text(25, 1, at.column - 1);
        std::string joined;
        for (char c : words) {
            if (c == ' ' && (joined.empty() || joined.back() == ' ')) continue;
            joined += c;
        }
        while (!joined.empty() && joined.back() == ' ') joined.pop_back();
        return joined;
    }
    // Sends `keys` and waits until the plain-words line at the cursor matches `words` (a pattern).
    void expectWords(std::string_view keys, const std::string& words) {
        program.send(keys);
        std::string said;
        // The words end at the cursor, after the board's rows: a pattern's "^" is the start of a word.
        std::regex pattern(words[0] == '^' ? "(^| )" + words.substr(1) : words);
        if (program.waitUntil([&] { return std::regex_search(said = wordsAtCursor(), pattern); }, 10.0)) return;
        ADD_FAILURE() << "after " << testing::PrintToString(std::string(keys)) << " the line at the cursor reads \""
                      << said << "\", not " << words;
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
    void throwDice(std::string_view done) {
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

// A turn by keys with the setting: after each step the line where the cursor is left says it in words.
TEST_F(TerminalSpeech, WithTheSettingEachStepIsToldInThePlainWordsLineAtTheCursor) {
    start(Setting::option);
    expectWords("", "^Player setup\\. Type your name and press Enter, or click OK\\. Player name: John Doe$");
    program.send("Ann");
    ASSERT_TRUE(program.waitFor("Ann"));
    expectCursorAt(5, 44 + 3, "the name typed: the cursor in its field");
    expectWords("\r", "^Hello, Ann\\. Will the dice fall your way today\\? .* Grand total 0\\. 3 throws left\\.$");
    expectWords("t", "^Hint: throw all five\\.$");
    ASSERT_NO_FATAL_FAILURE(throwDice(kThrowDone));
    if (vortest::showsQuintroTitle(program)) GTEST_SKIP() << vortest::kQuintroThrown;
    expectWords("", "^Dice [1-6], [1-6], [1-6], [1-6], [1-6]\\. 2 throws left\\. Selected: none\\.$");
    expectWords("1", "^Selected: die 1\\.$");
    // The advice to throw again or to score (a straight or a full house thrown first), either at the cursor.
    expectWords("t", "^Hint: ((keep the .+ and throw the other .+|throw all five again); Enter throws|score .+ in "
                     "column [1-3] for [0-9]+)\\.$");
    expectWords("w", "^Dice [1-6], [1-6], [1-6], [1-6], [1-6]\\. 2 throws left\\. Selected: ");
    expectWords("u", "^Upper sums\\. Column 1: 0 of 63, 63 to go, Ones, Twos, Threes, Fours, Fives and Sixes empty\\.");
    expectWords("h", "^Help, page 1 of 9\\. Down and Up: line by line\\. Space or Page Down: the next page\\.");
    expectWords("\x1b[B", "^VOR · How to play A game and a turn$");  // its lines one by one
    expectWords("\x1b[B", "^The game$");
    expectWords("\x1b[A\x1b[A", "^Help, page 1 of 9\\.$");
    expectWords(" ", "^Help, page 2 of 9\\.$");
    expectWords("\x1b", "^The board\\. Dice ");
    expectWords("q", "^You haven't finished this game\\. Would you like to save it for next time\\? Answer YES \\(Y\\) or NO");
    program.send("N");
    int status = program.waitForEnd();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// The arrows tell each box with its column and what the dice would score there; the zero question and
// its answers, and OOPS.
TEST_F(TerminalSpeech, TheArrowsTheZeroQuestionAndOopsAreToldAtTheCursor) {
    start(Setting::option);
    program.send("\r");
    ASSERT_TRUE(program.waitFor("Hello, John Doe."));
    expectWords("r", "^Dice ");
    expectWords("\x1b[A", "^Ones, column 1, empty, would score [0-9]+\\.$");
    expectWords("\x1b[A\x1b[A", "^Quintro, column 1, empty, would score (0|50)\\.$");
    if (wordsAtCursor().find("50") != std::string::npos) GTEST_SKIP() << "five of a kind: no zero question";
    std::string zero = "^Careful, you won't earn any points for that play\\. SCORE IT AS ZERO \\? Answer YES";
    expectWords("\r", zero);
    expectWords("n", "^Good choice! Too many zeros");
    expectWords("\r", zero);
    expectWords("y", "^Quintro, column 1: 0 points\\. Grand total 0\\. ");
    expectWords("o", "^Quintro, column 1 taken back\\. Grand total 0\\. Dice ");
    endGame();
}

// A saved game of John Doe's whose card's empty boxes are the bits of `emptyIn[row - 1]` (bit 0: column
// 1), the others filled (Chance with 20, the rest with 0): its state file, and its board with the
// boxes' figures written into the board image.
void saveCard(const vortest::PtyProgram& program, const std::array<int, 14>& emptyIn) {
    auto empty = [&](int row, int column) { return (emptyIn[static_cast<size_t>(row - 1)] >> (column - 1) & 1) != 0; };
    std::string state = "John Doe\r\n";
    for (int index = 0; index < 42; ++index) {
        int row = index % 14 + 1, column = index / 14 + 1;
        state += (empty(row, column) ? "-1" : row == 14 ? "20" : "0") + std::string("\r\n");
    }
    for (const char* number : {"0", "1", "2", "3", "4", "6", "3", "42", "0"}) state += number + std::string("\r\n");
    program.write("GAMESAVE.0", state);
    std::ifstream image(program.directory() + "/MAIN.IMG", std::ios::binary);
    std::string board((std::istreambuf_iterator<char>(image)), std::istreambuf_iterator<char>());
    for (int row = 1; row <= 14; ++row) {
        for (int column = 1; column <= 3; ++column) {
            if (empty(row, column)) continue;
            int screenRow = row <= 6 ? row + 2 : row + 6, screenColumn = 5 * column + 17;
            const char* figure = row == 14 ? "20" : " 0";
            for (int k = 0; k < 2; ++k) board[7 + ((screenRow - 1) * 80 + screenColumn - 1 + k) * 2] = figure[k];
        }
    }
    program.write("BRDSAVE.0", board);
}

void saveLastBoxLeft(const vortest::PtyProgram& program) {
    std::array<int, 14> emptyIn{};
    emptyIn[13] = 0b100;  // Chance of the third column
    saveCard(program, emptyIn);
}

TEST_F(TerminalSpeech, AResumedGameAndItsEndAreToldWithTheTotals) {
    program.copyGameImages();
    saveLastBoxLeft(program);
    program.mouseAnswer = "\x1b[?1000;0$y";
    program.arguments = {"--screen-reader"};
    program.start();
    ASSERT_TRUE(program.waitFor("Not available"));
    expectWords("\r", "Grand total [0-9,]+\\. 3 throws left\\.$");  // the resumed board, its total as shown
    ASSERT_TRUE(program.waitForIdle());  // past the pause of the resume, which takes a key
    expectWords("r", "^Dice ");
    expectWords("\x1b[A", "^Chance, column 3, empty, would score [0-9]+\\.$");  // the one empty box
    expectWords("\r", "^Chance, column 3: [0-9]+ points\\. Grand total [0-9,]+\\. Game over\\. Final score [0-9,]+\\. .*"
                       "Click on ROLL, or press R, for another game\\.");
}

// E with the pointer on no box tells every column's empty boxes, each box once with its columns, and
// the plain-words line holds them whole: on a new card, and on one whose boxes are empty in every set
// of columns (the longest words).
TEST_F(TerminalSpeech, TheEmptyBoxesOfEveryColumnFitTheLine) {
    start(Setting::option);
    expectWords("\r", "3 throws left\\.$");
    expectWords("e", "^Columns 1, 2 and 3 empty: Ones, Twos, Threes, Fours, Fives, Sixes, Two Pair, Three of a Kind, "
                     "Four of a Kind, Full House, Small Straight, Large Straight, Quintro and Chance\\.$");
    expectWords("r", "^Dice ");
    endGame();
}

TEST_F(TerminalSpeech, TheEmptyBoxesOfACardEmptyInEverySetOfColumnsFitTheLine) {
    program.copyGameImages();
    saveCard(program, {0b111, 0b111, 0b011, 0b101, 0b110, 0b001, 0b010, 0b011, 0b101, 0b010, 0b110, 0b001, 0b100, 0b100});
    program.mouseAnswer = "\x1b[?1000;0$y";
    program.arguments = {"--screen-reader"};
    program.start();
    ASSERT_TRUE(program.waitFor("Not available"));
    expectWords("\r", "3 throws left\\.$");
    ASSERT_TRUE(program.waitForIdle());
    expectWords("e", "^Columns 1, 2 and 3 empty: Ones and Twos\\. Columns 1 and 2 empty: Threes and Three of a Kind\\. "
                     "Columns 1 and 3 empty: Fours and Four of a Kind\\. Columns 2 and 3 empty: Fives and Small "
                     "Straight\\. Column 1 empty: Sixes and Large Straight\\. Column 2 empty: Two Pair and Full "
                     "House\\. Column 3 empty: Quintro and Chance\\.$");
    endGame();
}

TEST_F(TerminalSpeech, TheSettingsFileTurnsItOnAsTheOptionDoes) {
    start(Setting::settingsLine);
    expectWords("", "^Player setup\\. ");
    expectWords("\r", "^Hello, John Doe\\. ");
}

// The most times that one cell of rows 1 to 15 (ROLL, the dice and the card's top) changed as `bytes`
// came onto a terminal that had shown `before`, looked at before each control sequence (a run of text
// between two sequences writes each of its cells once). An unseen mark counts as the blank it stands on.
int mostChangesOfACellAboveThePanel(std::string_view before, std::string_view bytes) {
    constexpr int kRows = 15;
    vortest::TerminalScreen screen;
    screen.feed(before);
    auto glyph = [&](int row, int column) {
        std::string shown = screen.text(row, column, 1);
        return shown == "~" ? std::string(" ") : shown;
    };
    std::vector<std::string> rows(kRows), cells(kRows * 80);
    std::vector<int> changes(cells.size());
    auto look = [&](bool count) {
        for (int row = 1; row <= kRows; ++row) {
            std::string now = screen.text(row, 1, 80);
            if (count && now == rows[row - 1]) continue;
            rows[row - 1] = now;
            for (int column = 1; column <= 80; ++column) {
                std::string& was = cells[static_cast<size_t>((row - 1) * 80 + column - 1)];
                std::string is = glyph(row, column);
                if (count && is != was) ++changes[static_cast<size_t>((row - 1) * 80 + column - 1)];
                was = is;
            }
        }
    };
    look(false);
    for (size_t from = 0; from < bytes.size();) {
        size_t next = std::min(bytes.find('\x1b', from + 1), bytes.size());
        screen.feed(bytes.substr(from, next - from));
        look(true);
        from = next;
    }
    return *std::max_element(changes.begin(), changes.end());
}

// With the setting a throw reaches the terminal settled: ROLL's press and the dice's tumbling are sent
// only as the game waits for the player again, each cell once, so that a reader of the terminal's new
// text hears the dice once; without it the terminal shows them as they happen.
class TerminalThrow : public TerminalSpeech, public testing::WithParamInterface<bool> {};

TEST_P(TerminalThrow, TheTumblingReachesTheTerminalOnlyWithoutTheSetting) {
    bool setting = GetParam();
    start(setting ? Setting::option : Setting::off);
    program.send("\r");
    ASSERT_TRUE(program.waitFor("Hello, John Doe."));
    ASSERT_TRUE(program.waitForIdle());
    size_t before = program.output().size();
    if (setting) {
        expectWords("r", "2 throws left\\.");
    } else {
        ASSERT_NO_FATAL_FAILURE(throwDice(kThrowDone));
    }
    std::string_view output = program.output();
    int most = mostChangesOfACellAboveThePanel(output.substr(0, before), output.substr(before));
    if (setting) {
        EXPECT_EQ(most, 1) << "a cell of ROLL or the dice was drawn more than once";
    } else {
        EXPECT_GT(most, 1) << "the tumbling did not reach the terminal";
    }
}

INSTANTIATE_TEST_SUITE_P(Setting, TerminalThrow, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& each) { return each.param ? "On" : "Off"; });

TEST_F(TerminalSpeech, WithoutTheSettingTheCursorStaysHidden) {
    start(Setting::off);
    program.send("\r");
    ASSERT_TRUE(program.waitFor("Hello, John Doe."));
    ASSERT_NO_FATAL_FAILURE(throwDice(kThrowDone));
    if (vortest::showsQuintroTitle(program)) GTEST_SKIP() << vortest::kQuintroThrown;
    program.send("\x1b[A");
    ASSERT_TRUE(program.waitFor("\x1b[3;22H"));
    ASSERT_TRUE(program.waitForIdle());
    EXPECT_FALSE(replayCursor(program.output()).shown);
    EXPECT_EQ(program.output().find("\x1b[?25h"), std::string::npos);
    endGame();
}

}  // namespace
