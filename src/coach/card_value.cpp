// The value of a card: the sum of its terms, each times its fitted weight.
#include "coach/card_value.h"

#include <algorithm>

#include "core/card_totals.h"
#include "core/score_rules.h"

namespace {

static_assert(kOpenByColumnTerm + 42 == kCardTerms);

// How far the upper boxes filled are ahead of three of each face (the usual way to 63), in seven bands.
int leadBand(int lead) {
    constexpr int kBandFrom[] = {-9, -6, -3, 0, 3, 6};
    return static_cast<int>(std::upper_bound(std::begin(kBandFrom), std::end(kBandFrom), lead) - std::begin(kBandFrom));
}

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

namespace {

// The terms of one column: its value alone, its open boxes, the way to its upper bonus, its Quintro's 50.
void columnTerms(const ColumnTable& table, const Card& card, int column, CardTerms& terms) {
    if (card[kRowQuintro][column] == 50) terms.add(kFiftyTerm + column - 1, 1);
    ColumnState s = columnState(card, column);
    if (s.open == 0) return;
    terms.add(kColumnTerm + column - 1, static_cast<float>(column) * table.value(s.filled, s.upperSum));
    int par = 0, reach = 0;
    for (int row = 1; row <= 14; ++row) {
        bool filled = card[row][column] >= 0;
        if (!filled) {
            terms.add(kOpenTerm + (column - 1) * 14 + row - 1, 1);
            terms.add(kOpenByColumnTerm + (column - 1) * 14 + row - 1, static_cast<float>(s.open) / 14);
        }
        if (row <= kUpperRows) (filled ? par : reach) += filled ? 3 * row : 5 * row;
    }
    if (s.upperSum >= kBonusAt || (s.filled & 63) == 63) return;
    if (s.upperSum + reach < kBonusAt)
        terms.add(kOutOfReachTerm + column - 1, 1);
    else
        terms.add(kLeadTerm + (column - 1) * 7 + leadBand(s.upperSum - par), 1);
}

// The terms of the whole card: its stage, and bonus rolls while no Quintro box holds 0.
void cardWideTerms(const Card& card, int open, CardTerms& terms) {
    terms.add(kStageTerm + open - 1, 1);
    int fifties = 0;
    for (int column = 1; column <= 3; ++column) {
        if (card[kRowQuintro][column] == 0) return;
        fifties += card[kRowQuintro][column] == 50;
    }
    terms.add(kBonusRollTerm + fifties, static_cast<float>(open));
    terms.add(kBonusRollsOpen + fifties, 1);
}

int openBoxes(const Card& card) {
    int open = 0;
    for (int row = 1; row <= 14; ++row)
        for (int column = 1; column <= 3; ++column) open += card[row][column] < 0;
    return open;
}

float sum(const CardTerms& terms, const CardWeights& weights) {
    float value = 0;
    for (int i = 0; i < terms.count; ++i) value += weights[static_cast<size_t>(terms.term[static_cast<size_t>(i)])] * terms.x[static_cast<size_t>(i)];
    return value;
}

}  // namespace

CardTerms cardTerms(const ColumnTable& table, const Card& card) {
    CardTerms terms;
    int open = openBoxes(card);
    if (open == 0) return terms;
    for (int column = 1; column <= 3; ++column) columnTerms(table, card, column, terms);
    cardWideTerms(card, open, terms);
    return terms;
}

float cardValue(const ColumnTable& table, const Card& card, const CardWeights& weights) {
    return sum(cardTerms(table, card), weights);
}

CardValueParts::CardValueParts(const ColumnTable& table, const Card& card, const CardWeights& weights)
    : table_(&table), weights_(&weights), open_(openBoxes(card)) {
    for (int column = 1; column <= 3; ++column) {
        CardTerms terms;
        columnTerms(table, card, column, terms);
        column_[column] = sum(terms, weights);
    }
}

float CardValueParts::valueWith(Card& card, int row, int column, int points) const {
    if (open_ <= 1) return 0;  // the card is full
    int16_t was = card[row][column];
    card[row][column] = static_cast<int16_t>(points);
    CardTerms terms;
    columnTerms(*table_, card, column, terms);
    cardWideTerms(card, open_ - 1, terms);
    card[row][column] = was;
    float value = sum(terms, *weights_);
    for (int other = 1; other <= 3; ++other)
        if (other != column) value += column_[other];
    return value;
}
