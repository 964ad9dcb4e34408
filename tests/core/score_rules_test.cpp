// The scoring rules without a screen: every row on the accepted and refused throws, in any order.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/score_cases.h"
#include "core/score_rules.h"

namespace {

int16_t scoreOf(int row, const std::vector<int>& faces) {
    int16_t dice[5];
    std::copy(faces.begin(), faces.end(), dice);
    return rowScore(row, dice);
}

TEST(ScoreRules, EveryRowScoresItsThrowsInAnyOrder) {
    for (const vortest::Throw& t : vortest::kThrows) {
        SCOPED_TRACE(t.what);
        std::vector<int> faces = t.dice;
        EXPECT_EQ(scoreOf(t.row, faces), t.score);
        std::reverse(faces.begin(), faces.end());
        EXPECT_EQ(scoreOf(t.row, faces), t.score);
        std::rotate(faces.begin(), faces.begin() + 2, faces.end());
        EXPECT_EQ(scoreOf(t.row, faces), t.score);
    }
}

// Each upper row counts its own face only, and Chance is the sum whatever the pattern.
TEST(ScoreRules, UpperRowsCountTheirFaceAndChanceSumsAll) {
    const std::vector<int> faces = {6, 2, 6, 5, 2};
    const int expected[7] = {0, 0, 4, 0, 0, 5, 12};
    for (int row = 1; row <= 6; ++row) EXPECT_EQ(scoreOf(row, faces), expected[row]) << "row " << row;
    EXPECT_EQ(scoreOf(kRowChance, faces), 21);
}

}  // namespace
