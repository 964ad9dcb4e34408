// The hit-test: every element's target, and the cells between them.
#include <gtest/gtest.h>

#include "board/target.h"
#include "core/game_state.h"
#include "screen/pointer.h"

namespace {

struct Hit {
    int row, column;  // the cell clicked
    Target target;    // {code, card row, card column, {element's top row, left column}}
};

const Hit kHits[] = {
    {3, 22, {1, 1, 1, {3, 22}}},      {8, 23, {1, 6, 1, {8, 22}}},      {3, 33, {1, 1, 3, {3, 32}}},
    {13, 27, {2, 7, 2, {13, 27}}},    {14, 28, {3, 8, 2, {14, 27}}},    {15, 22, {4, 9, 1, {15, 22}}},
    {16, 32, {5, 10, 3, {16, 32}}},   {17, 22, {6, 11, 1, {17, 22}}},   {18, 27, {7, 12, 2, {18, 27}}},
    {19, 33, {8, 13, 3, {19, 32}}},   {20, 22, {9, 14, 1, {20, 22}}},
    {7, 39, {10, 0, 0, {7, 39}}},     {11, 46, {10, 0, 0, {7, 39}}},    {11, 47, {10, 0, 0, {7, 47}}},
    {9, 78, {10, 0, 0, {7, 71}}},
    {12, 39, {11, 0, 0, {12, 39}}},   {14, 48, {11, 0, 0, {12, 39}}},   {14, 49, {12, 0, 0, {12, 49}}},
    {13, 59, {13, 0, 0, {12, 59}}},   {13, 78, {14, 0, 0, {12, 69}}},   {21, 39, {15, 0, 0, {21, 39}}},
    {22, 58, {16, 0, 0, {21, 49}}},   {23, 59, {17, 0, 0, {21, 59}}},   {23, 78, {18, 0, 0, {21, 69}}},
    // Between and around the elements: nothing.
    {10, 22, {}}, {5, 24, {}},  {2, 22, {}},  {12, 27, {}}, {21, 32, {}}, {9, 21, {}},  {6, 50, {}},
    {15, 50, {}}, {20, 60, {}}, {24, 40, {}}, {21, 79, {}}, {12, 80, {}}, {8, 38, {}},  {1, 1, {}},
    {25, 80, {}},
};

TEST(HitTest, EveryElementAndTheCellsBetween) {
    for (const Hit& hit : kHits) {
        SCOPED_TRACE(testing::Message() << "row " << hit.row << " column " << hit.column);
        Target target = hitTest(hit.row, hit.column);
        EXPECT_EQ(target.code, hit.target.code);
        EXPECT_EQ(target.row, hit.target.row);
        EXPECT_EQ(target.column, hit.target.column);
        EXPECT_EQ(target.cell, hit.target.cell);
    }
}

// The hit-test only looks: the element of the last action stays as it was.
TEST(HitTest, ChangesNothingOfTheGame) {
    game = GameState{};
    game.targetX = 27;
    game.targetY = 15;
    for (const Hit& hit : kHits) hitTest(hit.row, hit.column);
    EXPECT_EQ(game.targetX, 27);
    EXPECT_EQ(game.targetY, 15);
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
