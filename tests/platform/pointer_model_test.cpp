// The pointer model every backend keeps: cells, clamping, and releases counted per button.
#include <gtest/gtest.h>

#include "platform/pointer_model.h"

namespace {

// Moves a pointer by pixel and by cell, presses and releases its buttons, then checks the corner
// of the 8 by 8 cell it ends on and the releases left to collect.
TEST(PointerModel, PositionsSnapToTheirCellAndStayOnTheScreen) {
    const struct {
        int x, y, wantX, wantY;
    } cases[] = {{0, 0, 0, 0}, {13, 7, 8, 0}, {639, 199, 632, 192}, {-5, 900, 0, 192}, {320, 96, 320, 96}};
    for (const auto& c : cases) {
        platform::PointerModel pointer;
        pointer.moveToPixel(c.x, c.y);
        EXPECT_EQ(pointer.x, c.wantX) << c.x;
        EXPECT_EQ(pointer.y, c.wantY) << c.y;
    }
    platform::PointerModel pointer;
    pointer.moveToCell(13, 70);
    EXPECT_EQ(pointer.state().x, 8 * 69);
    EXPECT_EQ(pointer.cellIndex(), 12 * 80 + 69);
    // Rows and columns count from 1: row 30 is held at 25 and column 0 at 1, so the index is 24 *
    // 80 + 0.
    pointer.moveToCell(30, 0);
    EXPECT_EQ(pointer.cellIndex(), 24 * 80);
}

TEST(PointerModel, ReleasesAreCountedPerButtonWhereTheyHappen) {
    platform::PointerModel pointer;
    EXPECT_FALSE(pointer.release(0));  // never down
    pointer.moveToCell(2, 3);
    pointer.press(0);
    pointer.press(1);
    EXPECT_EQ(pointer.state().buttons, 3);
    pointer.moveToCell(4, 5);
    EXPECT_TRUE(pointer.release(0));
    EXPECT_FALSE(pointer.release(0));
    platform::ReleaseReport left = pointer.takeReleases(0);
    EXPECT_EQ(left.buttons, 2);
    EXPECT_EQ(left.count, 1);
    // The release happened at row 4, column 5, so x is 8 * 4 and y is 8 * 3, wherever the pointer
    // goes later.
    EXPECT_EQ(left.x, 32);
    EXPECT_EQ(left.y, 24);
    EXPECT_EQ(pointer.takeReleases(0).count, 0);  // taken
    EXPECT_EQ(pointer.takeReleases(1).count, 0);  // still held
    EXPECT_EQ(pointer.takeReleases(3).count, 0);
    EXPECT_EQ(pointer.takeReleases(-1).buttons, 2);
}

}  // namespace
