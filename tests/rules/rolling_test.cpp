// Throwing and selecting dice: faces, frames, the order of a throw, the delay and the toggle tunes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rules/board_fixture.h"
#include "rules/rolling.h"
#include "screen/text_screen.h"

namespace {

using vortest::attrAt;
using vortest::Board;
using vortest::screenText;

// Throws and toggles dice and reads the result back from the screen as well as from game.dice. The
// frame itself holds the selection: toggleDie flips it and rollDice throws the dice whose frame is
// not plain, so the tests build a throw by toggling first and queueing one face per selected die.
// Time is the scripted clock, which lets the tests measure delays without waiting. Dice are 8
// cells wide from column 39, so die 5 starts at 39 + 8 * 4 = 71.
int dieX(int die) { return 39 + 8 * (die - 1); }

// Reads the three lines inside the frame, joined by bars, so a face compares as one string: a one
// is "     |  o  |     ".
std::string faceOf(int die) {
    int x = dieX(die) + 1;
    return screenText(8, x, 5) + "|" + screenText(9, x, 5) + "|" + screenText(10, x, 5);
}

// The yellow frames after the last throw have this corner too, so the answer means a selected die
// only while throws are left.
bool selected(int die) { return readChar(7, dieX(die)) == 201; }

void expectPlainFrame(int die) {
    int x = dieX(die);
    EXPECT_EQ(screenText(7, x, 8), "┌──────┐");
    EXPECT_EQ(screenText(9, x, 1) + screenText(9, x + 7, 1), "││");
    EXPECT_EQ(screenText(11, x, 8), "└──────┘");
    EXPECT_EQ(attrAt(7, x), 3);
    EXPECT_EQ(attrAt(10, x + 7), 3);
}

// This is a toggle, so the die must have a plain frame beforehand; a second call would deselect
// it.
void selectDie(int die) {
    toggleDie(dieX(die));
}

TEST(SortDice, Ascending) {
    const std::vector<std::vector<int>> cases = {{5, 2, 5, 1, 2}, {6, 5, 4, 3, 2}, {1, 1, 1, 1, 1}, {3, 6, 1, 6, 2}};
    for (const auto& dice : cases) {
        // Both arrays are used from index 1 to 5, hence the shift by one against the vectors. The
        // first case, 5 2 5 1 2, must give 1 2 2 5 5.
        for (int die = 1; die <= 5; ++die) game.dice[die] = static_cast<int16_t>(dice[die - 1]);
        sortDice();
        std::vector<int> sorted(game.sortedDice + 1, game.sortedDice + 6);
        std::vector<int> expected = dice;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(sorted, expected);
    }
}

TEST_F(Board, FirstThrowOfATurnThrowsAllFiveWithTheirFaces) {
    double start = scripted::now();
    scripted::queueDieFaces({1, 2, 3, 4, 5});
    rollDice();
    const char* faces[] = {"     |  o  |     ", "o    |     |    o", "o    |  o  |    o",
                           "o   o|     |o   o", "o   o|  o  |o   o"};
    for (int die = 1; die <= 5; ++die) {
        EXPECT_EQ(game.dice[die], die);
        EXPECT_EQ(faceOf(die), faces[die - 1]);
        EXPECT_EQ(attrAt(9, dieX(die) + 3), 0 + 16 * 7);
        expectPlainFrame(die);
    }
    EXPECT_GT(scripted::now() - start, 2.5);  // five faces of more than 0.1 s for each die
    EXPECT_EQ(game.rollsLeft, 2);
    // The position is left one die width past the last die: 71 + 8 = 79.
    EXPECT_EQ(game.targetX, 79);
    EXPECT_EQ(screenText(20, 39, 39), "You have 2 roll(s) remaining this turn.");
}

TEST_F(Board, SixFacesAndTheRandomScale) {
    const struct {
        double random;
        // The face is the whole part of random * 6, plus 1. So 0.1666 gives 0.9996 and face 1,
        // 0.1667 gives 1.0002 and face 2, and 0.99999 gives 5.99994 and face 6, never 7.
        int face;
        const char* shown;
    } cases[] = {{0.0, 1, "     |  o  |     "}, {0.1666, 1, "     |  o  |     "}, {0.1667, 2, "o    |     |    o"},
                 {0.99999, 6, "o   o|o   o|o   o"}};
    for (const auto& c : cases) {
        SetUp();
        // One throw of a die runs through five faces and takes a random number for each, so the
        // same number is queued five times.
        for (int i = 0; i < 5; ++i) scripted::queueRandom(c.random);
        throwDie(1);
        EXPECT_EQ(game.dice[1], c.face);
        EXPECT_EQ(faceOf(1), c.shown);
    }
}

// Only the selected dice are thrown, left to right; the kept ones keep face and frame.
TEST_F(Board, ThrowsOnlyTheSelectedDice) {
    scripted::queueDieFaces({1, 2, 3, 4, 5});
    rollDice();
    selectDie(2);
    selectDie(4);
    EXPECT_TRUE(selected(2));
    EXPECT_EQ(attrAt(7, dieX(2)), 11);
    scripted::queueDieFaces({6, 6});
    rollDice();
    const int expected[] = {0, 1, 6, 3, 6, 5};
    for (int die = 1; die <= 5; ++die) {
        EXPECT_EQ(game.dice[die], expected[die]);
        // The thrown dice lose their selection, so all five frames are plain again before the next
        // choice.
        expectPlainFrame(die);
    }
    EXPECT_EQ(faceOf(1), "     |  o  |     ");
    EXPECT_EQ(game.rollsLeft, 1);
}

TEST_F(Board, RollWithNoDieSelectedShowsMessageFive) {
    scripted::queueDieFaces({1, 2, 3, 4, 5});
    rollDice();
    // Set by hand to show that a refused roll leaves OOPS alone, unlike a real first throw.
    game.undoAvailable = -1;
    double start = scripted::now();
    rollDice();
    EXPECT_EQ(vortest::panelLine(16), "Point and click on the dice you wish to ");
    EXPECT_EQ(vortest::panelLine(17), "roll.  Repeat the procedure to deselect ");
    EXPECT_EQ(vortest::panelLine(18), "the dice you've selected.               ");
    EXPECT_EQ(game.rollsLeft, 2);
    EXPECT_EQ(game.undoAvailable, -1);
    EXPECT_EQ(game.dice[3], 3);
    // Less than the time of a single face, so no die was rolled.
    EXPECT_LT(scripted::now() - start, 0.1);
}

TEST_F(Board, LastThrowFramesTheDiceInYellow) {
    game.rollsLeft = 1;
    scripted::queueDieFaces({1, 2, 3, 4, 6});
    rollDice();
    EXPECT_EQ(game.rollsLeft, 0);
    for (int die = 1; die <= 5; ++die) {
        EXPECT_EQ(screenText(7, dieX(die), 8), "╔══════╗");
        EXPECT_EQ(screenText(8, dieX(die) + 7, 1), "║");
        EXPECT_EQ(screenText(11, dieX(die), 8), "╚══════╝");
        EXPECT_EQ(attrAt(7, dieX(die)), 14);
    }
    EXPECT_EQ(vortest::panelLine(16), "Decisions, decisions!  For a game that  ");
}

TEST_F(Board, FirstThrowAfterAScoringTurnsOopsOff) {
    setDice({1, 2, 3, 4, 5});
    game.rollsLeft = 2;
    // Scoring turns OOPS on and leaves all dice selected for the new turn, so the next roll throws
    // five.
    clickBox(14, 1);
    ASSERT_EQ(game.undoAvailable, -1);
    scripted::queueDieFaces({2, 2, 3, 4, 5});
    rollDice();
    EXPECT_EQ(game.undoAvailable, 0);
    EXPECT_EQ(attrAt(22, 61), 8 + 16);
}

// The toggle reads the frame: "┌" is not selected, anything else is.
TEST_F(Board, ToggleFlipsTheFrame) {
    toggleDie(55);  // selected after the tally: now not selected
    expectPlainFrame(3);
    toggleDie(55);
    EXPECT_EQ(screenText(7, 55, 8), "╔══════╗");
    EXPECT_EQ(attrAt(9, 62), 11);
    // Overwrites the corner of a plain frame with a character that belongs to neither frame. It
    // counts as selected, so the toggle redraws the plain frame.
    moveCursor(7, 55);
    printText("?");
    toggleDie(55);
    expectPlainFrame(3);
}

std::vector<int> frequenciesAfter(void (*action)()) {
    std::size_t before = scripted::tones().size();
    action();
    // The tune plays on after the toggle returns, so time has to pass before its tones are
    // collected.
    delaySeconds(1.0f);
    std::vector<int> played;
    for (std::size_t i = before; i < scripted::tones().size(); ++i) {
        if (scripted::tones()[i].frequency != 0) played.push_back(scripted::tones()[i].frequency);  // not the rests
    }
    return played;
}

TEST_F(Board, ToggleTunesOnlyWithTheSoundSwitchOn) {
    auto toggleDie1 = [] { toggleDie(39); };
    EXPECT_TRUE(frequenciesAfter(toggleDie1).empty());
    // The second toggle restores the selected state, so in the loop below the first tune is the
    // deselecting one. Each pass also toggles twice and keeps that order.
    EXPECT_TRUE(frequenciesAfter(toggleDie1).empty());
    for (int attribute : {26, 109}) {
        // The switch state is read from the attribute of cell (13, 61) on the screen; both values
        // count as on.
        screen.video[((13 - 1) * 80 + 60) * 2 + 1] = static_cast<uint8_t>(attribute);
        std::vector<int> deselect = frequenciesAfter(toggleDie1);
        std::vector<int> select = frequenciesAfter(toggleDie1);
        ASSERT_EQ(deselect.size(), 5u);
        ASSERT_EQ(select.size(), 5u);
        EXPECT_TRUE(std::is_sorted(select.begin(), select.end()));       // A B C D E rising
        EXPECT_TRUE(std::is_sorted(deselect.rbegin(), deselect.rend()));  // E D C B A falling
        EXPECT_EQ(select.front(), deselect.back());
    }
}

TEST_F(Board, DelayBlocksInThePlatformWaitForMoreThanItsLength) {
    // From 86399.95 a delay of 0.1 s ends after the day's 86400 seconds, where the time of day
    // starts again at 0. A wait comparing plain times of day would not end on time.
    const double starts[] = {100.0, 86399.95};  // the second one spans midnight
    for (double start : starts) {
        SetUp();
        scripted::setClock(start, 2024, 5, 1);
        double before = scripted::now();
        int refreshes = scripted::refreshCount();
        delaySeconds(0.1f);
        EXPECT_GT(scripted::now() - before, 0.1);
        EXPECT_LT(scripted::now() - before, 0.11);
        EXPECT_GT(scripted::refreshCount(), refreshes);
        EXPECT_LT(scripted::refreshCount() - refreshes, 5);  // slept, not spun
    }
}

}  // namespace
