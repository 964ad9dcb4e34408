// Button presses held until the mouse button is let go, the small help buttons and the sound switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/buttons.h"
#include "platform/platform.h"
#include "rules/board_fixture.h"
#include "screen/text_screen.h"

namespace {

using vortest::attrAt;
using vortest::Board;
using vortest::screenText;

// The background's part of an attribute byte, 1 * 16, to be added to a foreground: 9 on it is 25.
constexpr int kOnBlue = 16;

// Reads the scripted platform's shown picture instead of `screen.video`. By the time a press
// function returns, the screen already holds the raised button, so the pressed look can only be
// checked here.
int shownAttr(int row, int column) { return scripted::shownVideo()[((row - 1) * 80 + column - 1) * 2 + 1]; }
std::string shownText(int row, int column, int length) {
    std::string text;
    for (int c = column; c < column + length; ++c) text.push_back(static_cast<char>(scripted::shownVideo()[((row - 1) * 80 + c - 1) * 2]));
    return text;
}

// Entries before `first` belong to earlier steps of the test, and those of frequency 0 are
// silences between tones; both are left out.
std::vector<int> frequenciesSince(std::size_t first) {
    std::vector<int> played;
    for (std::size_t i = first; i < scripted::tones().size(); ++i) {
        if (scripted::tones()[i].frequency != 0) played.push_back(scripted::tones()[i].frequency);
    }
    return played;
}

// The same rise from 500 to 1000 in steps of 100 that `toneEffect(1)` plays.
const std::vector<int> kClick = {500, 600, 700, 800, 900, 1000};

// Pieces of a main button at (y, x): light edge, dark edge and label attributes.
void expectLook(int (*attr)(int, int), int y, int x, int light, int dark, int label) {
    // The light edge takes the top up to x + 8 and the whole left side; the dark edge takes the
    // right side with its top corner, and the bottom from x + 1. Swapping the two colours makes
    // the button look pressed.
    EXPECT_EQ(attr(y, x), light + kOnBlue);
    EXPECT_EQ(attr(y, x + 8), light + kOnBlue);
    EXPECT_EQ(attr(y, x + 9), dark + kOnBlue);
    EXPECT_EQ(attr(y + 1, x), light + kOnBlue);
    EXPECT_EQ(attr(y + 1, x + 9), dark + kOnBlue);
    EXPECT_EQ(attr(y + 2, x), light + kOnBlue);
    EXPECT_EQ(attr(y + 2, x + 1), dark + kOnBlue);
    EXPECT_EQ(attr(y + 2, x + 9), dark + kOnBlue);
    // A negative label means that the caller does not check the label's colour here.
    if (label >= 0) {
        EXPECT_EQ(attr(y + 1, x + 2), label + kOnBlue);
    }
}

// Gives the screen's attributes through a function of the same signature as `shownAttr`, so
// `expectLook` can check either picture.
int screenAttr(int row, int column) { return attrAt(row, column); }

TEST_F(Board, PressHoldsUntilTheButtonIsLetGo) {
    const struct {
        int y, x;
        const char* label;
    } buttons[] = {{12, 39, " ROLL"}, {12, 49, "SCORES"}, {12, 69, "\x13 QUIT"}, {21, 39, "+ YES"},
                   {21, 49, " - NO"}, {21, 59, "! OOPS"}, {21, 69, "? HELP"}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.label);
        // Runs the fixture's set-up again, so each button starts afresh and not from the one
        // before.
        SetUp();
        scripted::press(b.y + 1, b.x + 3);
        scripted::release(0, 2.0);
        platform::waitForInput(10);  // the press arrives
        std::size_t first = scripted::tones().size();
        // Clock and tone count are taken after the press has arrived, so the checks below measure
        // `pressButton` alone.
        double start = scripted::now();
        pressButton({static_cast<int16_t>(b.y), static_cast<int16_t>(b.x)});
        // The release is scripted for 2.0, so a call that did not wait for it would return too
        // early.
        EXPECT_GE(scripted::now() - start, 2.0);
        EXPECT_FALSE(scripted::pointerVisible());
        // While held: pressed, with the label in light green.
        expectLook(shownAttr, b.y, b.x, 0, 9, 10);
        // Labels are five or six characters long; the six cells read are cut to the label's own
        // length before comparing.
        EXPECT_EQ(shownText(b.y + 1, b.x + 2, 6).substr(0, std::string(b.label).size()), b.label);
        // Let go: raised, the label in grey.
        expectLook(screenAttr, b.y, b.x, 9, 0, 7);
        EXPECT_EQ(screenText(b.y, b.x, 10), "┌────────┐");
        EXPECT_EQ(screenText(b.y + 2, b.x, 10), "└────────┘");
        EXPECT_EQ(frequenciesSince(first), kClick);
    }
}

TEST_F(Board, PressWithoutALabelLeavesTheFace) {
    // The face starts one row down and two columns in from the button's corner at (12, 59), which
    // is (13, 61).
    moveCursor(13, 61);
    printText("abcdef");
    int face = attrAt(13, 61);
    pressButton({12, 59});
    expectLook(screenAttr, 12, 59, 9, 0, -1);
    EXPECT_EQ(screenText(13, 61, 6), "abcdef");
    EXPECT_EQ(attrAt(13, 61), face);
}

TEST_F(Board, SmallButtonPrintsOnlyItsCells) {
    // Filling all three rows with x makes any cell the button should have left alone show up.
    for (int row = 23; row <= 25; ++row) {
        moveCursor(row, 1);
        printText(std::string(80, 'x'));
    }
    std::size_t first = scripted::tones().size();
    // The frame covers columns 35 to 46 and the text 38 to 43. The two cells on either side of the
    // text are not printed, so their x's remain.
    pressSmallButton(35, "! Quit");
    EXPECT_EQ(shownAttr(24, 38), 15 + kOnBlue);
    EXPECT_EQ(shownAttr(23, 35), 0 + kOnBlue);
    EXPECT_EQ(shownAttr(25, 46), 9 + kOnBlue);
    EXPECT_EQ(screenText(23, 35, 12), "┌──────────┐");
    EXPECT_EQ(screenText(24, 35, 12), "│xx! Quitxx│");
    EXPECT_EQ(screenText(25, 35, 12), "└──────────┘");
    EXPECT_EQ(attrAt(23, 35), 9 + kOnBlue);
    EXPECT_EQ(attrAt(23, 46), 0 + kOnBlue);
    EXPECT_EQ(attrAt(24, 35), 9 + kOnBlue);
    EXPECT_EQ(attrAt(25, 35), 9 + kOnBlue);
    EXPECT_EQ(attrAt(25, 36), 0 + kOnBlue);
    EXPECT_EQ(attrAt(24, 38), 7 + kOnBlue);
    // Columns 1 to 34 and 47 to 80 lie outside the frame, 34 cells on each side.
    for (int row = 23; row <= 25; ++row) {
        EXPECT_EQ(screenText(row, 1, 34), std::string(34, 'x'));
        EXPECT_EQ(screenText(row, 47, 34), std::string(34, 'x'));
    }
    EXPECT_EQ(frequenciesSince(first), kClick);
}

TEST_F(Board, SoundSwitchLatches) {
    const struct {
        // The switch's state is read from the screen: 26 is on (10 on blue), 23 is off (7 on
        // blue). The cases 109 and 0 show that other values also end as one of these two.
        int before;     // attribute of the label's first cell
        int after;
        bool clicks;    // switching on plays the click
    } cases[] = {{23, 26, true}, {26, 23, false}, {109, 23, false}, {0, 26, true}};
    for (const auto& c : cases) {
        // Row 13, column 61 counts as 60 from zero, and the last + 1 picks the attribute byte of
        // the cell.
        screen.video[((13 - 1) * 80 + 60) * 2 + 1] = static_cast<uint8_t>(c.before);
        std::size_t first = scripted::tones().size();
        toggleSoundSwitch();
        platform::waitForInput(1000);
        EXPECT_EQ(attrAt(13, 61), c.after);
        EXPECT_EQ(screenText(13, 61, 6), "\u266b DICE");
        bool on = c.after == 26;
        // On keeps the pressed look, with dark and light edges swapped and the label in 10; off is
        // raised with the label in 7.
        expectLook(screenAttr, 12, 59, on ? 0 : 9, on ? 9 : 0, on ? 10 : 7);
        EXPECT_EQ(frequenciesSince(first), c.clicks ? kClick : std::vector<int>{});
    }
}

}  // namespace
