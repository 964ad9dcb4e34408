// The hit-test: every element's code and target fields, and the cells between them.
#include <gtest/gtest.h>

#include "board/click.h"
#include "core/game_state.h"
#include "screen/pointer.h"

namespace {

struct Hit {
    int row, column, code;
    int targetRow, targetColumn, targetX, targetY;  // -1: not looked at
};

const Hit kHits[] = {
    {3, 22, 1, 1, 1, 22, 3},     {8, 23, 1, 6, 1, 22, 8},     {3, 33, 1, 1, 3, 32, 3},
    {13, 27, 2, 7, 2, 27, 13},   {14, 28, 3, 8, 2, 27, 14},   {15, 22, 4, 9, 1, 22, 15},
    {16, 32, 5, 10, 3, 32, 16},  {17, 22, 6, 11, 1, 22, 17},  {18, 27, 7, 12, 2, 27, 18},
    {19, 33, 8, 13, 3, 32, 19},  {20, 22, 9, 14, 1, 22, 20},
    {7, 39, 10, -1, -1, 39, -1}, {11, 46, 10, -1, -1, 39, -1}, {11, 47, 10, -1, -1, 47, -1},
    {9, 78, 10, -1, -1, 71, -1},
    {12, 39, 11, -1, -1, 39, 12}, {14, 48, 11, -1, -1, 39, 12}, {14, 49, 12, -1, -1, 49, 12},
    {13, 59, 13, -1, -1, 59, 12}, {13, 78, 14, -1, -1, 69, 12}, {21, 39, 15, -1, -1, 39, 21},
    {22, 58, 16, -1, -1, 49, 21}, {23, 59, 17, -1, -1, 59, 21}, {23, 78, 18, -1, -1, 69, 21},
    // Between and around the elements: nothing.
    {10, 22, 0, -1, -1, -1, -1}, {5, 24, 0, -1, -1, -1, -1},  {2, 22, 0, -1, -1, -1, -1},
    {12, 27, 0, -1, -1, -1, -1}, {21, 32, 0, -1, -1, -1, -1}, {9, 21, 0, -1, -1, -1, -1},
    {6, 50, 0, -1, -1, -1, -1},  {15, 50, 0, -1, -1, -1, -1}, {20, 60, 0, -1, -1, -1, -1},
    {24, 40, 0, -1, -1, -1, -1}, {21, 79, 0, -1, -1, -1, -1}, {12, 80, 0, -1, -1, -1, -1},
    {8, 38, 0, -1, -1, -1, -1},  {1, 1, 0, -1, -1, -1, -1},   {25, 80, 0, -1, -1, -1, -1},
};

TEST(HitTest, EveryElementAndTheCellsBetween) {
    for (const Hit& hit : kHits) {
        SCOPED_TRACE(testing::Message() << "row " << hit.row << " column " << hit.column);
        game = GameState{};
        EXPECT_EQ(hitTest(hit.row, hit.column), hit.code);
        if (hit.targetRow >= 0) { EXPECT_EQ(game.targetRow, hit.targetRow); }
        if (hit.targetColumn >= 0) { EXPECT_EQ(game.targetColumn, hit.targetColumn); }
        if (hit.targetX >= 0) { EXPECT_EQ(game.targetX, hit.targetX); }
        if (hit.targetY >= 0) { EXPECT_EQ(game.targetY, hit.targetY); }
    }
}

TEST(HitTest, DieAndButtonClicksLeaveTheBoxFieldsAlone) {
    game = GameState{};
    hitTest(19, 33);
    EXPECT_EQ(hitTest(9, 50), kTargetDie);
    EXPECT_EQ(game.targetRow, 13);
    EXPECT_EQ(game.targetColumn, 3);
    EXPECT_EQ(game.targetY, 19);
    EXPECT_EQ(hitTest(13, 50), kTargetScores);
    EXPECT_EQ(game.targetRow, 13);
}

TEST(PixelToCell, ExactOnCellPixelsAndHalvesToEven) {
    EXPECT_EQ(pixelToCell(0), 1);
    EXPECT_EQ(pixelToCell(96), 13);
    EXPECT_EQ(pixelToCell(632), 80);
    EXPECT_EQ(pixelToCell(192), 25);
    EXPECT_EQ(pixelToCell(4), 2);   // 1.5 goes to 2
    EXPECT_EQ(pixelToCell(12), 2);  // 2.5 goes to 2
    EXPECT_EQ(pixelToCell(3), 1);
}

}  // namespace
