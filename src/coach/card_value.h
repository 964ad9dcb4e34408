// What a whole card is still worth: each column's exact value played alone, times its multiplier, and
// fitted terms for what three columns in play together add (the choice of column, the way to each
// column's upper bonus, the stage of the game, bonus rolls).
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

// The card value is linear in its terms: the sum of weight[t] x[t] over these terms.
constexpr int kColumnTerm = 0;        // + column - 1: column x the column's value played alone
constexpr int kOpenTerm = 3;          // + (column - 1) * 14 + row - 1: 1 while the box is open
constexpr int kStageTerm = 45;        // + open boxes - 1: 1 (a full card has none)
constexpr int kLeadTerm = 87;         // + (column - 1) * 7 + band: 1 while the upper bonus is to make (card_value.cpp)
constexpr int kOutOfReachTerm = 108;  // + column - 1: 1 while upper boxes are open and 63 cannot be reached
constexpr int kBonusRollTerm = 111;   // + Quintro boxes holding 50: the open boxes, while none holds 0
constexpr int kBonusRollsOpen = 115;  // + Quintro boxes holding 50: 1, while none holds 0 and a box is open
constexpr int kFiftyTerm = 119;       // + column - 1: 1 while the column's Quintro holds 50 and a box is open
constexpr int kOpenByColumnTerm = 122;  // + (column - 1) * 14 + row - 1: the column's open boxes / 14 while the box is open
constexpr int kCardTerms = 164;
using CardWeights = std::array<float, kCardTerms>;

// The terms of a card that are not 0.
struct CardTerms {
    int count = 0;
    std::array<int16_t, 128> term{};
    std::array<float, 128> x{};
    void add(int t, float value) {
        term[static_cast<size_t>(count)] = static_cast<int16_t>(t);
        x[static_cast<size_t>(count++)] = value;
    }
};
CardTerms cardTerms(const ColumnTable& table, const Card& card);

// The weights the game ships (card_weights.cpp, written by tools/coach/fit_card_value).
const CardWeights& shippedWeights();

// The expected points still to come from the start of a turn with this card.
float cardValue(const ColumnTable& table, const Card& card, const CardWeights& weights = shippedWeights());

// A card's value taken apart by column, to value quickly the cards that one more box filled leaves.
class CardValueParts {
public:
    CardValueParts(const ColumnTable& table, const Card& card, const CardWeights& weights);
    // cardValue of `card` with the open box (row, column) holding `points` (card is left as it was).
    float valueWith(Card& card, int row, int column, int points) const;

private:
    const ColumnTable* table_;
    const CardWeights* weights_;
    int open_;
    float column_[4] = {};  // [1..3]: the sum of the column's own terms
};
