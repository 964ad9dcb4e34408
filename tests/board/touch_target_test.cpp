// Taps: beside an element within one cell, a tap counts for it when no other element is as near;
// the mouse keeps the exact hit-test.
#include <gtest/gtest.h>

#include "board/touch_target.h"

namespace {

struct Tap {
    int row, column;
    Target target;  // {code, card row, card column, {element's top row, left column}}
};

TEST(TouchTarget, ATapBesideAnElementCountsForTheNearestOne) {
    const Tap taps[] = {
        {3, 22, {1, 1, 1, {3, 22}}},      // on a box: the box
        {3, 24, {1, 1, 1, {3, 22}}},      // one cell right of the first column's box, three from the next
        {3, 26, {1, 1, 2, {3, 27}}},      // one cell left of the second column's box
        {3, 25, {}},                      // the middle of the gap: two cells from either
        {3, 21, {1, 1, 1, {3, 22}}},      // left of the card
        {8, 23, {1, 6, 1, {8, 22}}},      // on Sixes
        {7, 24, {1, 5, 1, {7, 22}}},      // corner to corner from Fives
        {10, 22, {}},                     // two rows under: too far
        {14, 21, {3, 8, 1, {14, 22}}},    // left of Three of a Kind
        {8, 38, {10, 0, 0, {7, 39}}},     // left of the first die
        {8, 34, {1, 6, 3, {8, 32}}},      // right of the third column's Sixes
        {6, 50, {10, 0, 0, {7, 47}}},     // over the second die
        {14, 50, {12, 0, 0, {12, 49}}},   // SCORES
        {24, 40, {15, 0, 0, {21, 39}}},   // under YES
        {25, 40, {}},                     // two rows under YES
    };
    for (const Tap& tap : taps) {
        SCOPED_TRACE(testing::Message() << "row " << tap.row << " column " << tap.column);
        Target target = pressTarget({static_cast<int16_t>(tap.row), static_cast<int16_t>(tap.column)}, true);
        EXPECT_EQ(target, tap.target);
        Target clicked = pressTarget({static_cast<int16_t>(tap.row), static_cast<int16_t>(tap.column)}, false);
        EXPECT_EQ(clicked, hitTest(tap.row, tap.column)) << "a click is hit-tested exactly";
    }
}

// The rows a player reads lend no slack: the card's heading, figures and section heading, and the
// message panel's frame and lines; beside them the slack holds.
TEST(TouchTarget, ATapOnWhatIsReadPressesNothingNearIt) {
    const Tap taps[] = {
        {2, 22, {}},                   // the heading's x1, over Ones
        {9, 22, {}},                   // Upper sum, under Sixes
        {9, 24, {}},                   // Upper sum, corner to corner
        {12, 22, {}},                  // LOWER SECTION, over Two Pair
        {12, 33, {}},                  // its x3
        {21, 22, {}},                  // Lower total, under Chance
        {15, 42, {}},                  // the panel's top frame, under ROLL
        {15, 50, {}},                  // and under SCORES
        {19, 60, {}},                  // its bottom frame
        {20, 22, {9, 14, 1, {20, 22}}},  // Chance itself
        {20, 24, {9, 14, 1, {20, 22}}},  // beside it
        {11, 38, {10, 0, 0, {7, 39}}},   // beside the first die's frame
    };
    for (const Tap& tap : taps) {
        SCOPED_TRACE(testing::Message() << "row " << tap.row << " column " << tap.column);
        EXPECT_EQ(pressTarget({static_cast<int16_t>(tap.row), static_cast<int16_t>(tap.column)}, true), tap.target);
    }
}

// Two one-cell elements with one cell between them, and one two rows away: a tie gives nothing, and
// a cell sideways (8 pixels) is nearer than a cell up or down (16 pixels).
TEST(TouchTarget, ATieIsNothingAndSidewaysIsNearerThanUpOrDown) {
    auto hit = [](int row, int column) {
        Target t;
        if (row == 5 && column == 10) t.code = 1;
        if (row == 5 && column == 12) t.code = 2;
        if (row == 7 && column == 11) t.code = 3;
        if (row == 9 && column == 20) t.code = 4;
        if (row == 10 && column == 21) t.code = 5;
        return t;
    };
    struct Case {
        int row, column, code;
    } const cases[] = {
        {5, 11, 0},   // between 1 and 2
        {6, 11, 3},   // over 3 (16 pixels) rather than corner to corner to 1 or 2 (18 pixels)
        {6, 10, 1},   // under 1, corner to corner to 3
        {9, 21, 4},   // beside 4 rather than over 5
        {10, 20, 5},  // beside 5 rather than under 4
    };
    for (const Case& c : cases) {
        Target target = nearestTarget({static_cast<int16_t>(c.row), static_cast<int16_t>(c.column)}, hit);
        EXPECT_EQ(target.code, c.code) << "row " << c.row << " column " << c.column;
    }
}

}  // namespace
