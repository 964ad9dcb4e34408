// The deeper look: playouts of the coach's best few actions on shared dice, each playout's points less
// the luck of its dice (what each throw's result was worth beyond what the coach expected of it before
// the throw), so that the playouts differ by what the card value misjudges and little else.
#include "coach/deep_look.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "coach/shared_dice.h"
#include "core/checksum.h"
#include "core/score_rules.h"

namespace {

int resultOf(const int16_t (&dice)[5]) { return diceSets().resultOfKey[countsKey(countsOf(dice))]; }

int keepOf(const int16_t (&dice)[5], const bool (&rethrow)[5]) {
    FaceCounts kept{};
    for (int i = 0; i < 5; ++i)
        if (!rethrow[i]) ++kept[dice[i] - 1];
    return diceSets().keepOfKey[countsKey(kept)];
}

// The same position is always looked at with the same dice, and the game's own dice are not touched.
uint64_t positionSeed(const Card& card, int bonusPoints, const int16_t (&dice)[5], int rollsLeft) {
    std::string bytes;
    for (int row = 1; row <= 14; ++row)
        for (int column = 1; column <= 3; ++column) bytes += std::to_string(card[row][column]) + " ";
    for (int16_t d : dice) bytes += std::to_string(d) + " ";
    bytes += std::to_string(bonusPoints) + " " + std::to_string(rollsLeft);
    return fnv1a(bytes);
}

// A game played on from the decision: its card, its bonus points, the luck of its dice so far.
struct Playout {
    Card card;
    int bonusPoints;
    int open;
    double luck = 0;
    int turn = 0;
    SharedDice dice;
    long index;
};

// The box a playout scores `result` in after the last throw: of the plan's best `further` boxes, the
// one best over the next turn too (as the coach's own advice weighs them), else the plan's best.
int lastBox(const TurnPlan& plan, int result, int further) {
    int box = 0;
    for (int b = 1; b < plan.boxCount(); ++b)
        if (plan.boxValue(b, result) > plan.boxValue(box, result)) box = b;
    if (further < 2 || plan.boxCount() < 2) return box;
    std::vector<int> best(static_cast<size_t>(plan.boxCount()));
    for (int b = 0; b < plan.boxCount(); ++b) best[static_cast<size_t>(b)] = b;
    size_t n = std::min(best.size(), static_cast<size_t>(further));
    std::partial_sort(best.begin(), best.begin() + static_cast<std::ptrdiff_t>(n), best.end(),
                      [&](int a, int b) { return plan.boxValue(a, result) > plan.boxValue(b, result); });
    float value = -1e9f;
    for (size_t i = 0; i < n; ++i) {
        float v = plan.lookedFurther(best[i], result);
        if (v > value) value = v, box = best[i];
    }
    return box;
}

// The rest of a turn played by its plan, from `left` throws before the next (3: the turn's first).
void playTurn(const TurnPlan& plan, Playout& p, int16_t (&dice)[5], bool (&rethrow)[5], int left, int further) {
    const ThrowValues& v = plan.throwValues();
    const DiceSets& sets = diceSets();
    bool bonusRolls = bonusRollsOn(p.card);
    for (;;) {
        double before = left == 3 ? v.start : v.keep[left - 1][keepOf(dice, rethrow)];
        for (int i = 0; i < 5; ++i)
            if (rethrow[i]) dice[i] = p.dice.face(p.index, p.turn, 4 - left, i);
        int after = left - 1, result = resultOf(dice);
        p.luck += v.shown[after][result] - before;
        if (bonusRolls && rowScore(kRowQuintro, dice) == 50) {
            p.bonusPoints += 100;
            return;
        }
        int box = 0;
        for (int b = 1; b < plan.boxCount(); ++b)
            if (plan.boxValue(b, result) > plan.boxValue(box, result)) box = b;
        if (after > 0) {
            int keep = -1;
            for (int i = sets.subKeepStart[result]; i < sets.subKeepStart[result + 1]; ++i)
                if (keep < 0 || v.keep[after - 1][sets.subKeeps[i]] > v.keep[after - 1][keep]) keep = sets.subKeeps[i];
            if (v.keep[after - 1][keep] > plan.boxValue(box, result)) {
                FaceCounts kept = sets.keeps[keep];
                for (int i = 0; i < 5; ++i) {
                    rethrow[i] = kept[dice[i] - 1] == 0;
                    if (!rethrow[i]) --kept[dice[i] - 1];
                }
                left = after;
                continue;
            }
        }
        if (after == 0) box = lastBox(plan, result, further);
        int row = plan.boxRow(box), column = plan.boxColumn(box);
        p.card[row][column] = rowScore(row, dice);
        --p.open;
        return;
    }
}

double mean(const std::vector<double>& x, size_t n) {
    double sum = 0;
    for (size_t i = 0; i < n; ++i) sum += x[i];
    return sum / static_cast<double>(n);
}

}  // namespace

DeepLook::DeepLook(const ColumnTable& table, const Card& card, int bonusPoints, const int16_t (&dice)[5],
                   const bool (&selected)[5], int rollsLeft, const DeepLookSettings& settings, const CardWeights& weights)
    : table_(&table), weights_(&weights), settings_(settings), bonusPoints_(bonusPoints), rollsLeft_(rollsLeft),
      seed_(positionSeed(card, bonusPoints, dice, rollsLeft)), plan_(table, card, bonusPoints, weights) {
    std::memcpy(card_, card, sizeof card_);
    std::memcpy(dice_, dice, sizeof dice_);
    advice_ = plan_.advise(dice, selected, rollsLeft);
    for (const CoachAction& a : advice_.considered)
        if (static_cast<int>(candidates_.size()) < settings_.candidates && a.expected >= advice_.best.expected - settings_.margin)
            candidates_.push_back(a);
    outcome_.resize(candidates_.size());
    for (size_t c = 0; c < candidates_.size(); ++c) playing_.push_back(c);
    if (candidates_.size() < 2 || settings_.firstPlayouts < 1) phase_ = Phase::done;
}

double DeepLook::playOut(const CoachAction& action, int index) const {
    Playout p{{}, bonusPoints_, 0, 0, 0, SharedDice{seed_}, index};
    std::memcpy(p.card, card_, sizeof p.card);
    for (int row = 1; row <= 14; ++row)
        for (int column = 1; column <= 3; ++column) p.open += p.card[row][column] < 0;
    int16_t dice[5];
    std::memcpy(dice, dice_, sizeof dice);
    if (action.kind == CoachAction::Kind::score) {
        p.card[action.row][action.column] = rowScore(action.row, dice);
        --p.open;
    } else {
        bool rethrow[5];
        std::copy(action.rethrow, action.rethrow + 5, rethrow);
        playTurn(plan_, p, dice, rethrow, std::min(rollsLeft_, 3), settings_.furtherBoxes);
    }
    for (p.turn = 1; p.open > 0; ++p.turn) {
        TurnPlan plan(*table_, p.card, p.bonusPoints, *weights_);
        if (p.turn > settings_.turnsAhead) return plan.startValue() - p.luck;
        bool all[5] = {true, true, true, true, true};
        playTurn(plan, p, dice, all, 3, settings_.furtherBoxes);
    }
    return cardPoints(p.card, p.bonusPoints) - p.luck;
}

double DeepLook::playedValue(size_t candidate) const {
    const std::vector<double>& x = outcome_[candidate];
    return x.empty() ? 0 : mean(x, x.size());
}

bool DeepLook::work(int playouts) {
    while (playouts > 0 && phase_ != Phase::done) {
        int phaseLength = phase_ == Phase::first ? settings_.firstPlayouts : settings_.morePlayouts;
        if (next_ >= phaseLength) {
            finishPhase();
            continue;
        }
        int index = next_ + (phase_ == Phase::first ? 0 : settings_.firstPlayouts);
        for (size_t c : playing_) outcome_[c].push_back(playOut(candidates_[c], index));
        playouts -= static_cast<int>(playing_.size());
        played_ += static_cast<int>(playing_.size());
        ++next_;
    }
    return done();
}

void DeepLook::finishPhase() {
    size_t n = outcome_[0].size(), leader = 0;
    for (size_t c = 1; c < candidates_.size(); ++c)
        if (outcome_[c].size() == n && mean(outcome_[c], n) > mean(outcome_[leader], n)) leader = c;
    if (leader != 0 && phase_ == Phase::first && settings_.morePlayouts > 0) {
        playing_ = {0, leader};
        phase_ = Phase::more;
        next_ = 0;
        return;
    }
    phase_ = Phase::done;
    if (leader == 0) return;
    // The paired difference of the leader over the coach's own choice, playout by playout.
    double sum = 0, square = 0;
    for (size_t i = 0; i < n; ++i) {
        double d = outcome_[leader][i] - outcome_[0][i];
        sum += d;
        square += d * d;
    }
    double m = sum / static_cast<double>(n);
    double se = n > 1 ? std::sqrt(std::max(0.0, (square - sum * m) / static_cast<double>(n - 1) / static_cast<double>(n))) : 0;
    if (m > settings_.switchAt * se) {
        advice_.best = candidates_[leader];
        changed_ = true;
    }
}
