// The turn's look-ahead: the best box for every result, then the best keep with one and two throws left.
#include "coach/advice.h"

#include <algorithm>
#include <cstring>

#include "coach/throw_values.h"
#include "core/score_rules.h"

namespace {

constexpr float kBonusRoll = 100;
// After the last throw the best few boxes are weighed again by looking over the next turn too: the
// card value's errors then count one turn later. More than four changed nothing in games played.
constexpr size_t kLookFurther = 4;

bool fiveEqual(const FaceCounts& counts) { return std::find(counts.begin(), counts.end(), 5) != counts.end(); }

// The future points of scoring `points` in (row, column) and going on from the card it leaves.
float afterScoring(const ColumnTable& table, const CorrectionWeights& weights, Card& card, int row, int column,
                   int points) {
    ColumnState before = columnState(card, column);
    card[row][column] = static_cast<int16_t>(points);
    int gain = points;
    if (row <= kUpperRows && before.upperSum < kBonusAt && before.upperSum + points >= kBonusAt) gain += kUpperBonus;
    float value = static_cast<float>(gain * column) + cardValue(table, card, weights);
    card[row][column] = -1;
    return value;
}

}  // namespace

TurnPlan::TurnPlan(const ColumnTable& table, const Card& card, int bonusPoints, const CorrectionWeights& weights)
    : table_(&table), weights_(&weights), bonusPoints_(bonusPoints) {
    std::memcpy(card_, card, sizeof card_);
    const DiceSets& sets = diceSets();
    float current = cardValue(table, card_, weights);
    points_ = static_cast<float>(cardPoints(card_, bonusPoints));  // the values below are the points to come
    for (int column = 1; column <= 3; ++column)
        for (int row = 1; row <= 14; ++row)
            if (card_[row][column] < 0) boxes_.push_back({static_cast<int16_t>(row), static_cast<int16_t>(column)});
    boxValue_.assign(boxes_.size() * kResults, 0.0f);
    float stop[kResults], seen[kResults], best[kResults];
    std::fill(stop, stop + kResults, -1e9f);
    for (size_t b = 0; b < boxes_.size(); ++b) {
        float byPoints[51];  // the value of every score this box can take
        bool known[51] = {};
        for (int r = 0; r < kResults; ++r) {
            int16_t dice[5];
            valuesOf(sets.results[r], dice);
            int points = rowScore(boxes_[b].row, dice);
            if (!known[points]) byPoints[points] = afterScoring(table, weights, card_, boxes_[b].row, boxes_[b].column, points);
            known[points] = true;
            boxValue_[b * kResults + r] = byPoints[points];
            stop[r] = std::max(stop[r], byPoints[points]);
        }
    }
    bool bonus = bonusRollsOn(card_);
    // What the dice are worth the moment a throw shows them: five equal dice may end the turn at once.
    auto shown = [&](const float* value) {
        for (int r = 0; r < kResults; ++r) seen[r] = bonus && fiveEqual(sets.results[r]) ? kBonusRoll + current : value[r];
        return seen;
    };
    valueOfKeeps(sets, shown(stop), keepValue_[0]);
    bestAfterThrow(sets, stop, keepValue_[0], best);
    valueOfKeeps(sets, shown(best), keepValue_[1]);
    bestAfterThrow(sets, stop, keepValue_[1], best);
    start_ = valueOfFirstThrow(sets, shown(best));
}

float TurnPlan::scoreValue(const int16_t (&dice)[5], int row, int column) const {
    int result = diceSets().resultOfKey[countsKey(countsOf(dice))];
    for (size_t b = 0; b < boxes_.size(); ++b)
        if (boxes_[b].row == row && boxes_[b].column == column) return points_ + boxValue_[b * kResults + result];
    return 0;
}

float TurnPlan::rollValue(const int16_t (&dice)[5], const bool (&rethrow)[5], int rollsLeft) const {
    FaceCounts kept{};
    for (int i = 0; i < 5; ++i)
        if (!rethrow[i]) ++kept[dice[i] - 1];
    return points_ + keepValue_[std::clamp(rollsLeft - 1, 0, 1)][diceSets().keepOfKey[countsKey(kept)]];
}

// The expected final score of scoring `result` in a box, looking ahead over the next turn as well.
float TurnPlan::lookedFurther(size_t box, int result) const {
    Card after;
    std::memcpy(after, card_, sizeof after);
    int16_t dice[5];
    valuesOf(diceSets().results[result], dice);
    after[boxes_[box].row][boxes_[box].column] = rowScore(boxes_[box].row, dice);
    return TurnPlan(*table_, after, bonusPoints_, *weights_).startValue();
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
    for (size_t b = 0; b < boxes_.size(); ++b) {
        CoachAction score;
        score.kind = CoachAction::Kind::score;
        score.row = boxes_[b].row;
        score.column = boxes_[b].column;
        score.expected = points_ + boxValue_[b * kResults + result];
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
            roll.expected = points_ + keepValue_[rollsLeft - 1][keep];
            advice.considered.push_back(roll);
        }
    }
    if (advice.considered.empty()) return advice;  // a full card: nothing to advise
    std::stable_sort(advice.considered.begin(), advice.considered.end(),
                     [](const CoachAction& a, const CoachAction& b) { return a.expected > b.expected; });
    if (rollsLeft == 0 && boxes_.size() > 1) {
        size_t further = 0;
        while (further < std::min<size_t>(advice.considered.size(), kLookFurther) &&
               advice.considered[further].kind == CoachAction::Kind::score)
            ++further;
        for (size_t i = 0; i < further; ++i) {
            CoachAction& a = advice.considered[i];
            for (size_t b = 0; b < boxes_.size(); ++b)
                if (boxes_[b].row == a.row && boxes_[b].column == a.column) a.expected = lookedFurther(b, result);
        }
        std::stable_sort(advice.considered.begin(), advice.considered.begin() + static_cast<std::ptrdiff_t>(further),
                         [](const CoachAction& a, const CoachAction& b) { return a.expected > b.expected; });
    }
    advice.best = advice.considered.front();
    return advice;
}
