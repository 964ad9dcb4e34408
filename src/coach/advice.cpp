// The turn's look-ahead: the best box for every result, then the best keep with one and two throws left.
#include "coach/advice.h"

#include <algorithm>
#include <cstring>

#include "coach/throw_values.h"
#include "core/score_rules.h"

namespace {

constexpr float kBonusRoll = 100;

// What each result scores in each row, and the different points each row can take: worked out once.
struct CardScores {
    ColumnRules rules = cardColumnRules();
    std::vector<int16_t> points[15];
    CardScores() {
        for (int row = 1; row <= 14; ++row) {
            bool seen[51] = {};
            for (int r = 0; r < kResults; ++r) seen[rules.score[row][r]] = true;
            for (int p = 0; p <= 50; ++p)
                if (seen[p]) points[row].push_back(static_cast<int16_t>(p));
        }
    }
};

const CardScores& scores() {
    static const CardScores card{};
    return card;
}

const ColumnRules& rules() { return scores().rules; }

bool fiveEqual(const FaceCounts& counts) { return std::find(counts.begin(), counts.end(), 5) != counts.end(); }

// The value of the card left by scoring a box depends on its points only through an upper box's dice
// (the upper sum) or whether a Quintro box holds 50: the key of that.
int restKey(int row, int points) { return row <= kUpperRows ? points / row : row == kRowQuintro ? points == 50 : 0; }

// The points that scoring adds at once: the box's, with the upper bonus it completes, times the column.
int gainOf(const ColumnState& before, int row, int column, int points) {
    int gain = points;
    if (row <= kUpperRows && before.upperSum < kBonusAt && before.upperSum + points >= kBonusAt) gain += kUpperBonus;
    return gain * column;
}

// For every result, the best of scoring it in an open box (points to come); each box's values into
// `boxValue` ([box * kResults + result]) when it is given.
void scoreValues(const ColumnTable& table, const CardWeights& weights, Card& card, float* stop, float* boxValue) {
    std::fill(stop, stop + kResults, -1e9f);
    const CardScores& rows = scores();
    CardValueParts parts(table, card, weights);
    int box = 0;
    for (int column = 1; column <= 3; ++column) {
        ColumnState before = columnState(card, column);
        for (int row = 1; row <= 14; ++row) {
            if (card[row][column] >= 0) continue;
            float rest[6];
            bool known[6] = {};
            float byPoints[51];
            for (int16_t points : rows.points[row]) {
                int key = restKey(row, points);
                if (!known[key]) rest[key] = parts.valueWith(card, row, column, points);
                known[key] = true;
                byPoints[points] = static_cast<float>(gainOf(before, row, column, points)) + rest[key];
            }
            const int16_t* score = rows.rules.score[row].data();
            float* value = boxValue ? boxValue + box * kResults : nullptr;
            for (int r = 0; r < kResults; ++r) {
                float v = byPoints[score[r]];
                if (value) value[r] = v;
                stop[r] = std::max(stop[r], v);
            }
            ++box;
        }
    }
}

// The turn's three throws over the best box of each result: five equal dice may end the turn at once
// with a bonus roll, and the same card's turn again (`current`).
void throwValuesOf(const float* stop, bool bonus, float current, ThrowValues& v) {
    const DiceSets& sets = diceSets();
    auto show = [&](const float* value, float* shown) {
        for (int r = 0; r < kResults; ++r) shown[r] = bonus && fiveEqual(sets.results[r]) ? kBonusRoll + current : value[r];
    };
    float best[kResults];
    show(stop, v.shown[0]);
    valueOfKeeps(sets, v.shown[0], v.keep[0]);
    bestAfterThrow(sets, stop, v.keep[0], best);
    show(best, v.shown[1]);
    valueOfKeeps(sets, v.shown[1], v.keep[1]);
    bestAfterThrow(sets, stop, v.keep[1], best);
    show(best, v.shown[2]);
    v.start = valueOfFirstThrow(sets, v.shown[2]);
}

}  // namespace

int16_t resultScore(int row, int result) { return rules().score[static_cast<size_t>(row)][static_cast<size_t>(result)]; }

TurnPlan::TurnPlan(const ColumnTable& table, const Card& card, int bonusPoints, const CardWeights& weights)
    : table_(&table), weights_(&weights), bonusPoints_(bonusPoints) {
    std::memcpy(card_, card, sizeof card_);
    points_ = static_cast<float>(cardPoints(card_, bonusPoints));  // the values below are the points to come
    for (int column = 1; column <= 3; ++column)
        for (int row = 1; row <= 14; ++row)
            if (card_[row][column] < 0) boxes_.push_back({static_cast<int16_t>(row), static_cast<int16_t>(column)});
    boxValue_.assign(boxes_.size() * kResults, 0.0f);
    float stop[kResults];
    scoreValues(table, weights, card_, stop, boxValue_.data());
    throwValuesOf(stop, bonusRollsOn(card_), cardValue(table, card_, weights), values_);
}

float turnStartValue(const ColumnTable& table, const Card& card, int bonusPoints, const CardWeights& weights) {
    Card copy;
    std::memcpy(copy, card, sizeof copy);
    float stop[kResults];
    scoreValues(table, weights, copy, stop, nullptr);
    ThrowValues values;
    throwValuesOf(stop, bonusRollsOn(copy), cardValue(table, copy, weights), values);
    return static_cast<float>(cardPoints(copy, bonusPoints)) + values.start;
}

float TurnPlan::lookedFurther(int box, int result) const {
    if (boxes_.size() == 1) return points_ + boxValue(box, result);  // the last box: nothing further
    Card after;
    std::memcpy(after, card_, sizeof after);
    const Box& b = boxes_[static_cast<size_t>(box)];
    after[b.row][b.column] = rules().score[b.row][result];
    return turnStartValue(*table_, after, bonusPoints_, *weights_);
}

float TurnPlan::scoreValue(const int16_t (&dice)[5], int row, int column, int rollsLeft) const {
    int result = diceSets().resultOfKey[countsKey(countsOf(dice))];
    for (int b = 0; b < boxCount(); ++b)
        if (boxRow(b) == row && boxColumn(b) == column)
            return rollsLeft == 0 ? lookedFurther(b, result) : points_ + boxValue(b, result);
    return 0;
}

float TurnPlan::rollValue(const int16_t (&dice)[5], const bool (&rethrow)[5], int rollsLeft) const {
    FaceCounts kept{};
    for (int i = 0; i < 5; ++i)
        if (!rethrow[i]) ++kept[dice[i] - 1];
    return points_ + values_.keep[std::clamp(rollsLeft - 1, 0, 1)][diceSets().keepOfKey[countsKey(kept)]];
}

CoachAdvice TurnPlan::advise(const int16_t (&dice)[5], const bool (&selected)[5], int rollsLeft) const {
    CoachAdvice advice;
    if (rollsLeft >= 3) {
        CoachAction roll;
        std::fill(roll.rethrow, roll.rethrow + 5, true);
        roll.expected = startValue();
        advice.best = roll;
        advice.considered.push_back(roll);
        return advice;
    }
    const DiceSets& sets = diceSets();
    int result = sets.resultOfKey[countsKey(countsOf(dice))];
    // After the last throw every box is weighed over the next turn too: the card value's errors then
    // count one turn later.
    for (int b = 0; b < boxCount(); ++b) {
        CoachAction score;
        score.kind = CoachAction::Kind::score;
        score.row = boxes_[static_cast<size_t>(b)].row;
        score.column = boxes_[static_cast<size_t>(b)].column;
        score.expected = rollsLeft == 0 ? lookedFurther(b, result) : points_ + boxValue(b, result);
        advice.considered.push_back(score);
    }
    if (rollsLeft > 0) {
        for (int i = sets.subKeepStart[result]; i < sets.subKeepStart[result + 1]; ++i) {
            int keep = sets.subKeeps[i];
            CoachAction roll;
            std::fill(roll.rethrow, roll.rethrow + 5, true);
            FaceCounts kept = sets.keeps[keep];
            // Keep the player's unmarked dice first, so that the advice changes as few marks as it can.
            for (int pass = 0; pass < 2; ++pass)
                for (int d = 0; d < 5; ++d)
                    if (selected[d] == (pass == 1) && kept[dice[d] - 1] > 0 && roll.rethrow[d]) {
                        --kept[dice[d] - 1];
                        roll.rethrow[d] = false;
                    }
            roll.expected = points_ + values_.keep[rollsLeft - 1][keep];
            advice.considered.push_back(roll);
        }
    }
    if (advice.considered.empty()) return advice;  // a full card: nothing to advise
    std::stable_sort(advice.considered.begin(), advice.considered.end(),
                     [](const CoachAction& a, const CoachAction& b) { return a.expected > b.expected; });
    advice.best = advice.considered.front();
    return advice;
}
