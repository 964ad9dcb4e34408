// The game played by keys on the scripted platform: a whole turn by keys alone, each key against the
// click it stands for, the arrows beside the mouse, and the game without a mouse.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "board/key_table.h"
#include "core/game_state.h"
#include "platform/platform.h"
#include "platform/scripted/scripted.h"
#include "screen/text_screen.h"
#include "support/game_run.h"

namespace {

using vortest::screenText;

constexpr double kPause = 8.0;  // longer than any throw with its tunes, so no input is lost

void press(const std::string& key) { scripted::key(key, kPause); }
// Every key gets the full pause of its own, so a later key can't arrive while an earlier one is
// still being acted on.
void pressAll(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) press(key);
}
void clickCell(int row, int column) { scripted::click(row, column, 0, kPause); }

// Keys without a character come as a zero byte and a scan code. The length 2 must be given, since
// a string built from the bare literal would stop at the zero and be empty.
const std::string kUp("\0H", 2), kDown("\0P", 2), kLeft("\0K", 2), kRight("\0M", 2), kPageUp("\0I", 2),
    kPageDown("\0Q", 2);

// The text is compared at its full width of 40, so the expected strings must keep their leading
// and trailing blanks.
std::string panel(int row) { return screenText(row, 39, 40); }
std::string rollsLine() { return screenText(20, 39, 39); }
std::string helpPage() { return screenText(24, 64, 11); }

// The cell under the pointer, as the display draws it.
std::pair<int, int> pointerCell() {
    // Pixels become cells of 8 by 8 counted from 1: x 320 and y 96 give row 13, column 41.
    platform::PointerState at = platform::pointerRead();
    return {at.y / 8 + 1, at.x / 8 + 1};
}

// game.dice counts from 1 and the vector from 0, hence the shift; five faces must be given.
void expectDice(const std::vector<int>& faces) {
    for (int die = 1; die <= 5; ++die) EXPECT_EQ(game.dice[die], faces[die - 1]) << "die " << die;
}

// One step of the turn: the keys it adds to the script, and what shows after them.
struct Step {
    const char* does;
    std::function<void()> keys;
    std::function<void(const scripted::Exit&)> check;
};

class KeysFlow : public testing::Test {
protected:
    vortest::GameDirectory dir;
};

// Each step is checked on a run of the script up to its end, the game then waiting for more.
TEST_F(KeysFlow, AWholeTurnByKeysAlone) {
    // The steps form one game and each relies on those before it, so moving or dropping one
    // changes what the later checks see. The help steps, for instance, go from page 1 four pages
    // on to 5, then five back through 4, 3, 2 and 1 to 9.
    const Step steps[] = {
        {"Enter takes the name", [] { press("\r"); },
         [](const scripted::Exit&) {
             EXPECT_EQ(screenText(16, 39, 16), "Hello, John Doe.");
             EXPECT_EQ(pointerCell(), std::make_pair(13, 41));
         }},
        {"R throws all five dice",
         [] {
             // The faces are queued ahead of the key that throws, one for each die thrown.
             scripted::queueDieFaces({6, 6, 6, 2, 1});
             press("r");
         },
         [](const scripted::Exit&) {
             expectDice({6, 6, 6, 2, 1});
             EXPECT_EQ(rollsLine(), "You have 2 roll(s) remaining this turn.");
         }},
        {"4 and 5 mark two dice, Space throws them",
         [] {
             // Two marked dice need two faces, taken in the order of the dice: die 4 becomes 6 and
             // die 5 becomes 3, while the three sixes stay.
             scripted::queueDieFaces({6, 3});
             pressAll({"4", "5", " "});
         },
         [](const scripted::Exit&) {
             expectDice({6, 6, 6, 6, 3});
             EXPECT_EQ(rollsLine(), "You have 1 roll(s) remaining this turn.");
         }},
        {"the first arrow goes to the first empty box", [] { press(kUp); },
         [](const scripted::Exit&) { EXPECT_EQ(pointerCell(), std::make_pair(3, 22)); }},
        {"arrows walk down to Sixes, across and back", [] { pressAll({kDown, kDown, kDown, kDown, kDown, kRight, kLeft}); },
         [](const scripted::Exit&) {
             // Ones is on row 3, so five steps down reach row 8; Right and Left cancel out.
             EXPECT_EQ(pointerCell(), std::make_pair(8, 22));
             EXPECT_EQ(screenText(8, 22, 2), "__");  // a walk scores nothing
         }},
        {"Enter scores the box under the pointer", [] { press("\r"); },
         [](const scripted::Exit&) {
             // Four sixes count 24 and the 3 adds nothing. Scoring ends the turn, so the rolls are
             // back at 3.
             EXPECT_EQ(screenText(8, 22, 2), "24");
             EXPECT_EQ(panel(16), "Those bonuses are really important for a");
             EXPECT_EQ(rollsLine(), "You have 3 roll(s) remaining this turn.");
         }},
        {"O takes the scoring back", [] { press("o"); },
         [](const scripted::Exit&) {
             // Taking back restores the whole turn: the box is empty again, and the dice and the
             // single roll left are those from before the scoring.
             EXPECT_EQ(screenText(8, 22, 2), "__");
             EXPECT_EQ(rollsLine(), "You have 1 roll(s) remaining this turn.");
             expectDice({6, 6, 6, 6, 3});
         }},
        {"Enter on Large Straight asks about the zero; other keys do not answer",
         [] { pressAll({kDown, kDown, kDown, kDown, kDown, kDown, "\r", "x", "1", "r", "\r", kUp}); },
         [](const scripted::Exit&) {
             // Six steps down lead from row 8 to 18 because the walk skips rows 9 to 12, going
             // from Sixes straight to row 13. The Up pressed during the question must not move the
             // pointer, nor the second Enter answer it.
             EXPECT_EQ(pointerCell(), std::make_pair(18, 22));
             EXPECT_EQ(panel(18), "           SCORE IT AS ZERO ?           ");
             EXPECT_EQ(screenText(18, 22, 2), "__");
         }},
        {"N keeps the box empty", [] { press("n"); },
         [](const scripted::Exit&) {
             // The refusal leaves the pointer on the box, which is why the next step can press
             // Enter again without an arrow.
             EXPECT_EQ(panel(16), "Good choice!  Too many zeros and you'll ");
             EXPECT_EQ(screenText(18, 22, 2), "__");
         }},
        {"Enter again and Y enters the zero", [] { pressAll({"\r", "Y"}); },
         [](const scripted::Exit&) {
             // A zero that was entered is 0 in the card, whereas an empty box is -1; the screen
             // must tell them apart too, by no longer showing the blank line.
             EXPECT_EQ(game.scoreCard[12][1], 0);
             EXPECT_NE(screenText(18, 22, 2), "__");
             EXPECT_EQ(rollsLine(), "You have 3 roll(s) remaining this turn.");
         }},
        {"H opens the help on its first page", [] { press("H"); },
         [](const scripted::Exit&) { EXPECT_EQ(helpPage(), "Page 1 of 9"); }},
        {"Right and PgDn, N and Space page on", [] { pressAll({kRight, kPageDown, "n", " "}); },
         [](const scripted::Exit&) { EXPECT_EQ(helpPage(), "Page 5 of 9"); }},
        {"Left, PgUp and P page back, past the first page", [] { pressAll({kLeft, kPageUp, "P", "p", "p"}); },
         [](const scripted::Exit&) { EXPECT_EQ(helpPage(), "Page 9 of 9"); }},
        {"Esc brings the board back", [] { press("\x1b"); },
         [this](const scripted::Exit&) {
             // Row 18 holds the zero entered before the help and row 16 is still empty, so the
             // board that returns is the one of this game. The file LASTSCRN.IMG must be gone once
             // the board is back.
             EXPECT_NE(screenText(18, 22, 2), "__");
             EXPECT_EQ(screenText(16, 22, 2), "__");
             EXPECT_FALSE(dir.exists("LASTSCRN.IMG"));
         }},
        {"S shows the masters", [] { press("s"); },
         [](const scripted::Exit&) { EXPECT_EQ(screenText(2, 30, 21), "T H E   M A S T E R S"); }},
        {"any key goes back to the board", [] { press("z"); },
         [this](const scripted::Exit&) {
             EXPECT_NE(screenText(18, 22, 2), "__");
             EXPECT_FALSE(dir.exists("LASTSCRN.IMG"));
         }},
        {"Q asks whether to save", [] { pressAll({"3", "q"}); },
         [](const scripted::Exit&) { EXPECT_EQ(panel(16), "You haven't finished this game.  Would  "); }},
        {"Y saves the game and ends", [] { press("y"); },
         [this](const scripted::Exit& exit) {
             // The only step after which the program ends by itself. It must stay last, as a run
             // after it would find GAMESAVE.0 and resume that game instead of starting a new one.
             EXPECT_EQ(exit.status, 0);
             EXPECT_EQ(exit.lastLine, "Thank you for playing VOR.");
             EXPECT_TRUE(dir.exists("GAMESAVE.0"));
             EXPECT_TRUE(dir.exists("BRDSAVE.0"));
         }},
    };
    const size_t count = std::size(steps);
    // A run can be looked at only once it has ended, so for each step the whole script is played
    // again from setup up to that step, and only that step's check is made.
    for (size_t last = 0; last < count; ++last) {
        SCOPED_TRACE(steps[last].does);
        vortest::resetProgram();
        for (size_t k = 0; k <= last; ++k) steps[k].keys();
        scripted::Exit exit = vortest::runProgram();
        // Input left over would mean that the program ended before the step was reached, and the
        // check would then look at the wrong moment.
        EXPECT_TRUE(scripted::scriptDone());
        // Before the last step the game must still be waiting for input when the script runs out;
        // any other status means that it ended early.
        if (last + 1 < count) {
            EXPECT_EQ(exit.status, scripted::kScriptEnded);
        }
        steps[last].check(exit);
    }
}

// What one run shows and plays: every distinct screen in order, the tones, the end.
struct Record {
    // Each screen is 4000 bytes: 25 rows of 80 cells, with a character and an attribute byte to a
    // cell.
    std::vector<std::vector<uint8_t>> screens;
    std::vector<std::pair<int, int>> tones;  // frequency, steps
    scripted::Exit exit;
};

// Plays the script after a fixed opening, Enter and a throw of 2 2 5 3 4, so that both runs of a
// pair start from the same board with two rolls left. The pointer is not recorded, since a click
// has to move it where a key need not.
Record runRecorded(const vortest::GameDirectory& dir, const std::function<void()>& script) {
    dir.remove("GAMESAVE.0");  // no game of an earlier run to resume
    dir.remove("BRDSAVE.0");
    vortest::resetProgram();
    Record record;
    // The watcher fills the local record by reference, so the program has to run before this
    // function returns.
    scripted::watchRefreshes([&record](const uint8_t* video) {
        // Only the previous screen is compared: A A B A is kept as A B A. Repeated refreshes of
        // one picture don't count, but a button that is pressed and released again does show.
        if (record.screens.empty() || std::memcmp(record.screens.back().data(), video, 4000) != 0) {
            record.screens.emplace_back(video, video + 4000);
        }
    });
    press("\r");
    scripted::queueDieFaces({2, 2, 5, 3, 4});
    clickCell(13, 43);  // a first throw by the mouse
    script();
    record.exit = vortest::runProgram();
    for (const scripted::Tone& tone : scripted::tones()) record.tones.push_back({tone.frequency, tone.steps});
    return record;
}

// Every key against the click it stands for: the same screens (press animations included), the same
// tones, the same end.
TEST_F(KeysFlow, EveryKeyDoesWhatItsClickDoes) {
    struct Pair {
        const char* what;
        std::function<void()> clicks;
        std::function<void()> keys;
    };
    // Both helpers return a closure that copies its arguments, because the closure runs long after
    // the helper has returned.
    auto click = [](int row, int column) { return [=] { clickCell(row, column); }; };
    auto keys = [](std::vector<std::string> list) { return [=] { pressAll(list); }; };
    // The arrows must end on the box that is clicked. The first arrow of any direction goes to
    // Ones at row 3, column 22, and Up from there wraps to row 20. So Down, Up, Right reach row
    // 20, column 27, and three Ups reach row 19, column 22.
    const Pair pairs[] = {
        {"die 1", click(9, 40), keys({"1"})},
        {"die 5", click(7, 78), keys({"5"})},
        {"ROLL", [] { clickCell(9, 40); scripted::queueDieFaces({6}); clickCell(13, 39); },
         [] { press("1"); scripted::queueDieFaces({6}); press("R"); }},
        {"ROLL by Space", [] { clickCell(9, 48); scripted::queueDieFaces({1}); clickCell(14, 48); },
         [] { press("2"); scripted::queueDieFaces({1}); press(" "); }},
        {"ROLL with no die marked", click(13, 40), keys({"r"})},
        {"SCORES and back", [] { clickCell(13, 50); clickCell(1, 1); }, keys({"S", "\r"})},
        {"the sound switch twice", [] { clickCell(12, 59); clickCell(14, 68); }, keys({"d", "D"})},
        {"YES and NO outside a question", [] { clickCell(22, 40); clickCell(21, 58); }, keys({"y", "-"})},
        {"OOPS with nothing to take back", click(22, 60), keys({"O"})},
        {"a box, then OOPS", [] { clickCell(20, 27); clickCell(23, 68); },
         [] { pressAll({kDown, kUp, kRight, "\r", "!"}); }},
        {"a box, then OOPS by Backspace", [] { clickCell(20, 23); clickCell(21, 59); },
         [] { pressAll({kUp, kUp, "\r", "\b"}); }},
        {"a zero, NO, then YES", [] { clickCell(19, 22); clickCell(22, 49); clickCell(19, 23); clickCell(22, 39); },
         [] { pressAll({kUp, kUp, kUp, "\r", "n", "\r", "+"}); }},
        {"HELP, Next, Prev, Quit", [] { clickCell(22, 70); clickCell(24, 50); clickCell(24, 23); clickCell(25, 46); },
         keys({"?", kPageDown, kLeft, "Q"})},
        {"HELP by F1", [] { clickCell(21, 78); clickCell(23, 35); }, keys({std::string("\0;", 2), "\x1b"})},
        {"QUIT and NO", [] { clickCell(12, 69); clickCell(23, 58); }, keys({"Q", "N"})},
        {"QUIT and YES", [] { clickCell(13, 78); clickCell(22, 48); }, keys({"q", "y"})},
    };
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(pair.what);
        // Both runs use one directory. The mouse run of the last pair leaves a saved game, which
        // runRecorded deletes before the key run; otherwise that run would resume it.
        Record byMouse = runRecorded(dir, pair.clicks);
        Record byKeys = runRecorded(dir, pair.keys);
        // The count is compared apart from the contents, so a failure tells how many screens each
        // run had; the contents go through EXPECT_TRUE, which prints no bytes.
        EXPECT_EQ(byKeys.screens.size(), byMouse.screens.size());
        EXPECT_TRUE(byKeys.screens == byMouse.screens);
        EXPECT_EQ(byKeys.tones, byMouse.tones);
        EXPECT_EQ(byKeys.exit.status, byMouse.exit.status);
        EXPECT_EQ(byKeys.exit.lastLine, byMouse.exit.lastLine);
    }
}

// The pointer follows whichever moved last: an arrow starts from the box under the mouse, and the
// mouse takes the pointer back from the arrows.
TEST_F(KeysFlow, ArrowsAndTheMouseShareThePointer) {
    struct Case {
        const char* what;
        std::function<void()> script;
        std::pair<int, int> cell;
    };
    // Boxes start at columns 22, 27 and 32. A mouse at column 28 is in the second, so Right leads
    // to 32; from 14, 33 Down leads to 15, 32, the start of the box. Off the card there is no box
    // to start from, and any arrow goes to the first empty one.
    const Case cases[] = {
        {"from the box under the mouse", [] { scripted::move(15, 28, kPause); press(kRight); }, {15, 32}},
        {"from the mouse off the card", [] { scripted::move(20, 60, kPause); press(kLeft); }, {3, 22}},
        {"the mouse after an arrow", [] { press(kDown); scripted::move(5, 60, kPause); }, {5, 60}},
        {"an arrow after that again", [] { press(kDown); scripted::move(14, 33, kPause); press(kDown); }, {15, 32}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vortest::resetProgram();
        press("\r");
        c.script();
        vortest::runProgram();
        EXPECT_TRUE(scripted::pointerVisible());
        EXPECT_EQ(pointerCell(), c.cell);
    }
}

// Input that comes in one read is taken in the order it came: a key acts where the pointer is when
// the key is read, not where a mouse motion after it in the same read puts the pointer.
TEST_F(KeysFlow, AKeyActsWhereThePointerIsWhenItIsRead) {
    struct Case {
        const char* what;
        std::function<void()> read;
        CardBox scored;
    };
    const Case cases[] = {
        {"a motion after Enter", [] { press("\r"); scripted::move(5, 50, scripted::kSameRead); }, {14, 1}},
        {"a motion before Enter", [] { scripted::move(3, 27, kPause); scripted::key("\r", scripted::kSameRead); }, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vortest::resetProgram();
        press("\r");
        scripted::queueDieFaces({1, 2, 3, 4, 5});
        pressAll({"r", kUp, kUp});  // the arrows: Ones, then Chance of the first column
        c.read();
        vortest::runProgram();
        for (CardBox box : {CardBox{14, 1}, CardBox{1, 2}}) {
            EXPECT_EQ(game.scoreCard[box.row][box.column] != -1, box == c.scored) << box.row << "," << box.column;
        }
    }
}

// A click during the moment a key's click holds its button is a click of its own, not lost to it:
// die 1 is marked by its key, and the click on ROLL right after it throws.
TEST_F(KeysFlow, AClickDuringAKeysMomentIsAClickOfItsOwn) {
    press("\r");
    scripted::queueDieFaces({1, 2, 3, 4, 5});
    press("r");
    scripted::queueDieFaces({6});
    press("1");
    scripted::click(13, 42, 0, 0.05);  // ROLL, within the key's 0.15 s
    vortest::runProgram();
    EXPECT_EQ(rollsLine(), "You have 1 roll(s) remaining this turn.");
    expectDice({6, 2, 3, 4, 5});
}

class NoMouse : public testing::Test {
protected:
    void SetUp() override {
        vortest::resetProgram();
        // The mouse is taken away after the reset, in the same order as for the second run of the
        // test below.
        scripted::setMouseButtons(0);
    }
    vortest::GameDirectory dir;
};

TEST_F(NoMouse, SetupSaysNotAvailableAndWaitsForTheName) {
    scripted::Exit exit = vortest::runProgram();
    // No key is queued, so the script runs out with setup still waiting for the name.
    EXPECT_EQ(exit.status, scripted::kScriptEnded);
    EXPECT_EQ(screenText(2, 20, 13), "Not available");
    // The attribute holds the text colour in its low four bits and the background above them:
    // colour 4 on 7, which is 116.
    EXPECT_EQ(vortest::attrAt(2, 20), 4 + 16 * 7);
    EXPECT_EQ(screenText(5, 44, 8), "John Doe");
    EXPECT_EQ(screenText(3, 19, 9), "         ");  // no button count
}

TEST_F(NoMouse, TheGameGoesOnWithTheKeysAndThePointerWhereTheArrowsPutIt) {
    press("\r");
    scripted::queueDieFaces({1, 2, 3, 4, 6});
    press("r");
    pressAll({kDown, kUp, kUp});  // Ones, Chance, Quintro
    vortest::runProgram();
    EXPECT_EQ(screenText(16, 39, 16), "Hello, John Doe.");
    expectDice({1, 2, 3, 4, 6});
    EXPECT_TRUE(scripted::pointerVisible());
    // Down goes to Ones on row 3, the first Up wraps to Chance on row 20 and the second reaches
    // row 19.
    EXPECT_EQ(pointerCell(), std::make_pair(19, 22));

    // A second game needs its own reset, and with it the mouse taken away again.
    vortest::resetProgram();
    scripted::setMouseButtons(0);
    press("\r");
    scripted::queueDieFaces({1, 2, 3, 4, 6});
    pressAll({"r", kUp, kUp, "\r", "q", "n"});  // Ones, Chance, then QUIT without saving
    scripted::Exit exit = vortest::runProgram();
    EXPECT_EQ(exit.lastLine, "Thank you for playing VOR.");
    // Chance counts the sum of the dice: 1 + 2 + 3 + 4 + 6 = 16.
    EXPECT_EQ(game.scoreCard[14][1], 16);
    EXPECT_FALSE(dir.exists("GAMESAVE.0"));
}

}  // namespace
