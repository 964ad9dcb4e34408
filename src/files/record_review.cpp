// Replaying a recorded game beside the coach: at each decision the player's choice, the coach's, and
// what the coach's values say the difference cost.
#include "files/record_review.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include "coach/advice.h"
#include "core/card_totals.h"
#include "core/score_rules.h"

namespace {

constexpr int kReviewMethod = 2;  // a change of how a review sums up makes every summary again

const char* const kRowNames[15] = {"", "Ones", "Twos", "Threes", "Fours", "Fives", "Sixes", "Two Pair",
                                   "Three of a Kind", "Four of a Kind", "Full House", "Small Straight",
                                   "Large Straight", "Quintro", "Chance"};

// The game as it is replayed: the card, the bonus points and the coach's plan of the turn.
struct Replay {
    explicit Replay(const ColumnTable* t) : table(t) {}
    const ColumnTable* table;  // null: the card replayed without the coach
    Card card{};
    int bonusPoints = 0;
    std::unique_ptr<TurnPlan> plan;

    const TurnPlan& turn() {
        if (!plan) plan = std::make_unique<TurnPlan>(*table, card, bonusPoints);
        return *plan;
    }
    int filled() const {
        int n = 0;
        for (int row = 1; row <= 14; ++row)
            for (int column = 1; column <= 3; ++column) n += card[row][column] >= 0;
        return n;
    }
};

void copyDice(const std::vector<int>& numbers, size_t from, int16_t (&dice)[5]) {
    for (int i = 0; i < 5; ++i) dice[i] = static_cast<int16_t>(std::clamp(numbers[from + i], 1, 6));
}

bool validBox(int row, int column) { return row >= 1 && row <= 14 && column >= 1 && column <= 3; }

CoachAction actionOf(const ReviewChoice& choice) {
    CoachAction a;
    a.kind = choice.score ? CoachAction::Kind::score : CoachAction::Kind::roll;
    std::copy(choice.rethrow, choice.rethrow + 5, a.rethrow);
    a.row = static_cast<int16_t>(choice.row);
    a.column = static_cast<int16_t>(choice.column);
    return a;
}

ReviewChoice choiceOf(const CoachAction& action, const int16_t (&dice)[5]) {
    ReviewChoice c;
    c.score = action.kind == CoachAction::Kind::score;
    std::copy(action.rethrow, action.rethrow + 5, c.rethrow);
    if (c.score) {
        c.row = action.row;
        c.column = action.column;
        c.points = rowScore(action.row, dice);
    }
    return c;
}

float inTenths(float value) { return std::round(value * 10) / 10; }

ReviewedDecision decide(Replay& replay, const int16_t (&dice)[5], int rollsLeft, float chosen, const ReviewChoice& player) {
    const bool none[5] = {};
    CoachAdvice advice = replay.turn().advise(dice, none, rollsLeft);
    ReviewedDecision d;
    d.turn = replay.filled() + 1;
    std::copy(&replay.card[0][0], &replay.card[0][0] + 15 * 4, &d.card[0][0]);
    d.bonusPoints = static_cast<int16_t>(replay.bonusPoints);
    d.rollsLeft = rollsLeft;
    std::copy(dice, dice + 5, d.dice);
    d.player = player;
    for (const CoachAction& a : advice.considered)  // the advice's own value of the chosen box, where it has one
        if (a.kind == CoachAction::Kind::score && player.score && player.row == a.row && player.column == a.column)
            chosen = a.expected;
    if (advice.considered.empty()) return d;
    d.coached = true;
    d.coach = choiceOf(advice.best, dice);
    d.coachValue = advice.best.expected;
    d.playerValue = chosen;
    d.loss = d.coach.sameAs(d.player) ? 0 : inTenths(std::max(0.0f, d.coachValue - d.playerValue));
    if (!d.coach.sameAs(d.player)) d.reason = explainDecision(replay.turn(), dice, rollsLeft, actionOf(player), advice.best);
    return d;
}

void finishTotals(const Replay& replay, GameReview& review) {
    CardTotals totals = cardTotals(replay.card, 0);
    for (int column = 1; column <= 3; ++column) {
        review.upperBonus[column] = totals.upperBonus[column] != 0;
        review.columnTotal[column] = totals.columnTotal[column];
        review.quintros += replay.card[kRowQuintro][column] == 50;
    }
}

GameReview replayGame(const ColumnTable* table, const RecordedGame& game) {
    Replay replay(table);
    for (int column = 1; column <= 3; ++column)
        for (int row = 1; row <= 14; ++row) replay.card[row][column] = game.first[(column - 1) * 14 + row - 1];
    replay.bonusPoints = game.first[42];
    GameReview review;
    if (table) review.coachStart = replay.turn().startValue();
    for (const RecordEvent& e : game.events) {
        const std::vector<int>& n = e.numbers;
        if (!table && (e.kind == RecordEvent::throwDice || e.kind == RecordEvent::score)) {
            if (e.kind == RecordEvent::score && validBox(n[0], n[1]))
                replay.card[n[0]][n[1]] = static_cast<int16_t>(n[2]);
        } else if (e.kind == RecordEvent::throwDice && (n[0] == 1 || n[0] == 2)) {
            int16_t before[5];
            ReviewChoice player;
            copyDice(n, 6, before);
            for (int i = 0; i < 5; ++i) player.rethrow[i] = n[1 + i] != 0;
            float chosen = replay.turn().rollValue(before, player.rethrow, n[0]);
            review.decisions.push_back(decide(replay, before, n[0], chosen, player));
        } else if (e.kind == RecordEvent::score && validBox(n[0], n[1])) {
            int16_t dice[5];
            copyDice(n, 4, dice);
            ReviewChoice player;
            player.score = true;
            player.row = n[0];
            player.column = n[1];
            player.points = n[2];
            int rollsLeft = std::clamp(n[3], 0, 2);
            float chosen = replay.turn().scoreValue(dice, n[0], n[1], rollsLeft);
            review.decisions.push_back(decide(replay, dice, rollsLeft, chosen, player));
            replay.card[n[0]][n[1]] = static_cast<int16_t>(n[2]);
            replay.plan.reset();
        } else if (e.kind == RecordEvent::oops && validBox(n[0], n[1])) {
            if (!review.decisions.empty()) review.decisions.pop_back();  // that scoring is taken back
            replay.card[n[0]][n[1]] = -1;
            replay.plan.reset();
        } else if (e.kind == RecordEvent::bonus) {
            if (!review.decisions.empty()) review.decisions.back().bonusAfter = true;
            replay.bonusPoints += n[0];
            ++review.bonusRolls;
            replay.plan.reset();
        }
    }
    long tenths = 0;  // the sum of the losses as printed
    for (const ReviewedDecision& d : review.decisions) tenths += std::lround(d.loss * 10);
    review.totalLoss = static_cast<float>(tenths) / 10;
    review.decisionCount = static_cast<int>(review.decisions.size());
    review.finalScore = game.finished ? game.finalScore : cardPoints(replay.card, replay.bonusPoints);
    finishTotals(replay, review);
    return review;
}
}  // namespace

bool ReviewChoice::sameAs(const ReviewChoice& other) const {
    if (score != other.score) return false;
    if (score) return row == other.row && column == other.column;
    return std::equal(rethrow, rethrow + 5, other.rethrow);
}

std::string boxName(int row, int column) {
    return std::string(row >= 1 && row <= 14 ? kRowNames[row] : "?") + ", column " + std::to_string(column);
}

GameReview reviewGame(const ColumnTable& table, const RecordedGame& game) { return replayGame(&table, game); }

GameReview cardFigures(const RecordedGame& game) {
    GameReview review = replayGame(nullptr, game);
    review.totalLoss = game.summary.totalLoss;
    review.decisionCount = game.summary.decisions;
    review.coachStart = game.summary.coachStart;
    return review;
}

ReviewSummary summaryOf(const GameReview& review, int coach) {
    ReviewSummary s;
    s.totalLoss = review.totalLoss;
    s.decisions = review.decisionCount;
    s.coachStart = review.coachStart;
    s.coach = coach;
    return s;
}

int coachIdentity(const ColumnTable& table) {
    Card card;
    for (auto& row : card) std::fill(row, row + 4, static_cast<int16_t>(-1));
    const int16_t dice[5] = {1, 3, 3, 4, 6};
    const bool none[5] = {};
    uint32_t hash = 2166136261u ^ kReviewMethod;
    auto add = [&hash](float value) {
        unsigned char bytes[sizeof value];
        std::memcpy(bytes, &value, sizeof value);
        for (unsigned char b : bytes) hash = (hash ^ b) * 16777619u;
    };
    for (int stage = 0; stage < 2; ++stage) {  // an empty card, and one well under way
        TurnPlan plan(table, card, 0);
        add(plan.startValue());
        for (int rollsLeft = 0; rollsLeft <= 2; ++rollsLeft)
            for (const CoachAction& a : plan.advise(dice, none, rollsLeft).considered) add(a.expected);
        for (int row = 1; row <= 9; ++row) card[row][1 + row % 3] = static_cast<int16_t>(row <= 6 ? 3 * row : 20);
    }
    return static_cast<int>(hash & 0x7fffffff) | 1;
}
