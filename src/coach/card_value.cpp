// The value of a card: sum over columns c of c x (the column's value alone), plus a linear correction.
#include "coach/card_value.h"

#include "core/card_totals.h"
#include "core/score_rules.h"

namespace {

// Fitted with tools/bench/coach_bench in two steps. First the weights that change advice (how much an
// open box of each column is worth beside the others, what keeping bonus rolls possible is worth, and
// a few hundredths more weight on column 3's value and less on columns 1 and 2) were chosen among a few
// dozen candidates by the mean score of 3000 to 8000 games on the same seeds (+15 points over none).
// Then the common points per open box, which shift every choice of a turn alike and so change no
// advice, were fitted by least squares to the points the games went on to make
// (coach_bench --fit), so that the expected scores the coach gives are near the truth.
constexpr CorrectionWeights kWeights = {0, 6.38f, 2.38f, 0.38f, 0, 0, 0, 1, 2, 3, 6, -0.05f, -0.02f, 0.03f};

}  // namespace

ColumnState columnState(const Card& card, int column) {
    ColumnState state;
    for (int row = 1; row <= 14; ++row) {
        if (card[row][column] < 0) continue;
        state.filled |= 1 << (row - 1);
        --state.open;
        if (row <= kUpperRows) state.upperSum += card[row][column];
    }
    return state;
}

int cardPoints(const Card& card, int bonusPoints) {
    return cardTotals(card, static_cast<int16_t>(bonusPoints)).grandTotal;
}

bool bonusRollsOn(const Card& card) {
    return card[kRowQuintro][1] == 50 && card[kRowQuintro][2] == 50 && card[kRowQuintro][3] == 50;
}

// 1 while a box is open; the open boxes of each column, and their squares; the open boxes of the card while bonus rolls are still possible,
// by how many Quintro boxes hold 50 (0..3); none of those once a Quintro box holds 0.
std::array<float, kFeatureTerms> correctionFeatures(const Card& card) {
    std::array<float, kFeatureTerms> f{};
    int open = 0, fifties = 0;
    bool spoilt = false;
    for (int column = 1; column <= 3; ++column) {
        for (int row = 1; row <= 14; ++row)
            if (card[row][column] < 0) {
                f[column] += 1;
                ++open;
            }
        fifties += card[kRowQuintro][column] == 50;
        spoilt = spoilt || card[kRowQuintro][column] == 0;
    }
    f[0] = open > 0 ? 1.0f : 0.0f;
    for (int column = 1; column <= 3; ++column) f[3 + column] = f[column] * f[column];
    if (!spoilt) f[7 + fifties] = static_cast<float>(open);
    return f;
}

const CorrectionWeights& shippedWeights() { return kWeights; }

float cardValue(const ColumnTable& table, const Card& card, const CorrectionWeights& weights) {
    float value = 0;
    for (int column = 1; column <= 3; ++column) {
        ColumnState s = columnState(card, column);
        value += static_cast<float>(column) * table.value(s.filled, s.upperSum) * (1 + weights[kFeatureTerms + column - 1]);
    }
    std::array<float, kFeatureTerms> f = correctionFeatures(card);
    for (int i = 0; i < kFeatureTerms; ++i) value += weights[i] * f[i];
    return value;
}
