// What a whole card is still worth: each column's exact value played alone, times its multiplier, and a
// fitted correction for what three columns in play together add (the choice of column, bonus rolls).
#pragma once

#include <array>
#include <cstdint>

#include "coach/column_values.h"

// A score card as the game holds it: [row 1..14][column 1..3], -1 an empty box.
using Card = int16_t[15][4];

struct ColumnState {
    int filled = 0;    // bit row - 1 for every filled box
    int upperSum = 0;  // of the filled upper boxes
    int open = 14;
};
ColumnState columnState(const Card& card, int column);

// The points on the card so far: the columns' totals with their upper bonus and multiplier, and the
// bonus-roll points.
int cardPoints(const Card& card, int bonusPoints);

// Whether five equal dice now earn a bonus roll: all three Quintro boxes hold 50.
bool bonusRollsOn(const Card& card);

constexpr int kFeatureTerms = 11;
// The simple features of a card the correction weighs (see card_value.cpp).
std::array<float, kFeatureTerms> correctionFeatures(const Card& card);

// The weights of the features, then for each column the fraction by which its value is scaled.
constexpr int kCorrectionTerms = kFeatureTerms + 3;
using CorrectionWeights = std::array<float, kCorrectionTerms>;
// The weights the game ships, fitted as card_value.cpp says.
const CorrectionWeights& shippedWeights();

// The expected points still to come from the start of a turn with this card.
float cardValue(const ColumnTable& table, const Card& card, const CorrectionWeights& weights = shippedWeights());
