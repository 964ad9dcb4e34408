// The figures that follow from a score card's boxes: each column's sums, its upper bonus and its total
// times the column's number, and the grand total.
#pragma once

#include <cstdint>

constexpr int kUpperRows = 6;    // rows 1..6 are the upper section
constexpr int kBonusAt = 63;     // an upper sum of this or more earns the upper bonus
constexpr int kUpperBonus = 35;

struct CardTotals {
    int16_t upperSum[4] = {};     // [column 1..3]
    int16_t upperBonus[4] = {};   // 35 or 0
    int16_t upperTotal[4] = {};
    int16_t lowerTotal[4] = {};
    int16_t columnTotal[4] = {};  // (upper + lower) x column
    int16_t grandTotal = 0;       // the column totals and the bonus rolls' points
};

// `card` is [row 1..14][column 1..3] with -1 for an empty box.
constexpr CardTotals cardTotals(const int16_t (&card)[15][4], int16_t bonusPoints) {
    CardTotals t;
    int grand = bonusPoints;
    for (int c = 1; c <= 3; ++c) {
        int upper = 0, lower = 0;
        for (int row = 1; row <= 14; ++row) {
            if (card[row][c] > 0) (row <= kUpperRows ? upper : lower) += card[row][c];
        }
        int bonus = upper >= kBonusAt ? kUpperBonus : 0;
        int column = (upper + bonus + lower) * c;
        t.upperSum[c] = static_cast<int16_t>(upper);
        t.upperBonus[c] = static_cast<int16_t>(bonus);
        t.upperTotal[c] = static_cast<int16_t>(upper + bonus);
        t.lowerTotal[c] = static_cast<int16_t>(lower);
        t.columnTotal[c] = static_cast<int16_t>(column);
        grand += column;
    }
    t.grandTotal = static_cast<int16_t>(grand);
    return t;
}
