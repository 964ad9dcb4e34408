// The reasons of a choice, read off the card before and after it, and for a throw off the turn's plan.
#include "coach/reasons.h"

#include <algorithm>
#include <vector>

#include "core/card_totals.h"
#include "core/score_rules.h"

namespace {

bool sameAction(const CoachAction& a, const CoachAction& b) {
    if (a.kind != b.kind) return false;
    if (a.kind == CoachAction::Kind::score) return a.row == b.row && a.column == b.column;
    return std::equal(a.rethrow, a.rethrow + 5, b.rethrow);
}

// Whether 63 can still be reached in the column, and how far its filled upper boxes are ahead of three
// of each face.
struct UpperWay {
    bool open = false;  // the bonus is still to make and can be
    int lead = 0;
};

UpperWay upperWay(const Card& card, int column) {
    int sum = 0, reach = 0, par = 0;
    for (int row = 1; row <= kUpperRows; ++row) {
        if (card[row][column] < 0) {
            reach += 5 * row;
        } else {
            sum += card[row][column];
            par += 3 * row;
        }
    }
    return {sum < kBonusAt && reach > 0 && sum + reach >= kBonusAt, sum - par};
}

// Where the turn ends when the coach keeps `keep` before a throw that leaves `left` throws: the chance of
// ending in each box of the plan, and the points the throws add there over the dice as they are now.
struct Aim {
    const TurnPlan& plan;
    std::vector<int> bestBox;  // by result: the plan's box after the last throw
    int now;                   // the result as it is now
    std::vector<double> chance, gain;

    Aim(const TurnPlan& p, int result) : plan(p), bestBox(kResults, 0), now(result), chance(static_cast<size_t>(p.boxCount())), gain(chance) {
        for (int r = 0; r < kResults; ++r)
            for (int b = 1; b < plan.boxCount(); ++b)
                if (plan.boxValue(b, r) > plan.boxValue(bestBox[static_cast<size_t>(r)], r)) bestBox[static_cast<size_t>(r)] = b;
    }

    void follow(int keep, int left, double p) {
        const DiceSets& sets = diceSets();
        const ThrowValues& v = plan.throwValues();
        bool bonus = bonusRollsOn(plan.card());
        for (int i = sets.outcomeStart[keep]; i < sets.outcomeStart[keep + 1]; ++i) {
            int r = sets.outcomes[i].result;
            double q = p * sets.outcomes[i].chance;
            if (bonus && std::find(sets.results[r].begin(), sets.results[r].end(), 5) != sets.results[r].end()) continue;
            int box = bestBox[static_cast<size_t>(r)];
            if (left > 0) {
                int next = -1;
                for (int k = sets.subKeepStart[r]; k < sets.subKeepStart[r + 1]; ++k)
                    if (next < 0 || v.keep[left - 1][sets.subKeeps[k]] > v.keep[left - 1][next]) next = sets.subKeeps[k];
                if (v.keep[left - 1][next] > plan.boxValue(box, r)) {
                    follow(next, left - 1, q);
                    continue;
                }
            }
            int row = plan.boxRow(box);
            chance[static_cast<size_t>(box)] += q;
            gain[static_cast<size_t>(box)] += q * (resultScore(row, r) - resultScore(row, now)) * plan.boxColumn(box);
        }
    }
};

// The box the coach's throw aims at: where the throws add the most points over the dice as they are.
DecisionReason aimsAt(const TurnPlan& plan, const int16_t (&dice)[5], int rollsLeft, const CoachAction& coach) {
    FaceCounts kept{};
    for (int i = 0; i < 5; ++i)
        if (!coach.rethrow[i]) ++kept[dice[i] - 1];
    Aim aim(plan, diceSets().resultOfKey[countsKey(countsOf(dice))]);
    aim.follow(diceSets().keepOfKey[countsKey(kept)], std::clamp(rollsLeft - 1, 0, 1), 1.0);
    auto most = std::max_element(aim.gain.begin(), aim.gain.end());
    if (*most <= 0) most = aim.gain.begin() + (std::max_element(aim.chance.begin(), aim.chance.end()) - aim.chance.begin());
    int box = static_cast<int>(most - aim.gain.begin());
    return {DecisionReason::Kind::aimsAt, static_cast<int16_t>(plan.boxRow(box)), static_cast<int16_t>(plan.boxColumn(box)),
            static_cast<float>(aim.chance[static_cast<size_t>(box)])};
}

int pointsOf(const CoachAction& a, const int16_t (&dice)[5]) { return rowScore(a.row, dice) * a.column; }

}  // namespace

DecisionReason explainDecision(const TurnPlan& plan, const int16_t (&dice)[5], int rollsLeft,
                               const CoachAction& other, const CoachAction& coach) {
    using Kind = DecisionReason::Kind;
    if (sameAction(other, coach)) return {};
    if (coach.kind == CoachAction::Kind::roll) return aimsAt(plan, dice, rollsLeft, coach);
    if (other.kind == CoachAction::Kind::roll) return {Kind::scoresMore, coach.row, coach.column, 0};
    const Card& before = plan.card();
    bool fiftiesPossible = before[kRowQuintro][1] != 0 && before[kRowQuintro][2] != 0 && before[kRowQuintro][3] != 0;
    if (other.row == kRowQuintro && rowScore(kRowQuintro, dice) == 0 && fiftiesPossible) return {Kind::keepsBonusRolls, 0, 0, 0};
    if (other.row <= kUpperRows) {
        Card byOther, byCoach;
        std::copy(&before[0][0], &before[0][0] + 15 * 4, &byOther[0][0]);
        std::copy(&before[0][0], &before[0][0] + 15 * 4, &byCoach[0][0]);
        byOther[other.row][other.column] = rowScore(other.row, dice);
        byCoach[coach.row][coach.column] = rowScore(coach.row, dice);
        UpperWay was = upperWay(before, other.column), left = upperWay(byOther, other.column),
                 kept = upperWay(byCoach, other.column);
        if (was.open && kept.open && (!left.open || (left.lead < 0 && left.lead < kept.lead)))
            return {Kind::keepsBonus, 0, other.column, 0};
    }
    if (rowScore(other.row, dice) > 0 && pointsOf(coach, dice) >= pointsOf(other, dice) + 5)
        return {Kind::scoresMore, coach.row, coach.column, 0};
    return {Kind::savesBox, other.row, other.column, 0};
}
