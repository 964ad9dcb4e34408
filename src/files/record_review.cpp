// Replaying a recorded game beside the coach: at each decision the player's choice, the coach's, and
// what the coach's values say the difference cost.
#include "files/record_review.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>

#include "coach/advice.h"
#include "core/card_totals.h"
#include "core/score_rules.h"

namespace {


const char* const kRowNames[15] = {"", "Ones", "Twos", "Threes", "Fours", "Fives", "Sixes", "Two Pair",
                                   "Three of a Kind", "Four of a Kind", "Full House", "Small Straight",
                                   "Large Straight", "Quintro", "Chance"};

std::string boxText(int row, int column) {
    std::string text = row >= 1 && row <= 14 ? kRowNames[row] : "?";
    text += ' ';
    text += std::to_string(column);
    return text;
}

std::string keepText(const int16_t (&dice)[5], const bool (&thrown)[5]) {
    std::vector<int> kept;
    for (int i = 0; i < 5; ++i)
        if (!thrown[i]) kept.push_back(dice[i]);
    if (kept.empty()) return "throw all five";
    std::sort(kept.begin(), kept.end());
    std::string text = "keep";
    for (int v : kept) {
        text += ' ';
        text += std::to_string(v);
    }
    return text;
}

std::string actionText(const CoachAction& action, const int16_t (&dice)[5]) {
    if (action.kind == CoachAction::Kind::score) return boxText(action.row, action.column);
    return keepText(dice, action.rethrow);
}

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

ReviewedDecision decide(Replay& replay, const int16_t (&dice)[5], int rollsLeft, float chosen, std::string player,
                        std::array<int, 2> scored = {}) {
    const bool none[5] = {};
    CoachAdvice advice = replay.turn().advise(dice, none, rollsLeft);
    ReviewedDecision d;
    d.turn = replay.filled() + 1;
    d.throwNumber = 3 - rollsLeft;
    d.rollsLeft = rollsLeft;
    d.player = std::move(player);
    d.coach = advice.considered.empty() ? "" : actionText(advice.best, dice);
    for (const CoachAction& a : advice.considered)  // the advice's own value of the chosen box, where it has one
        if (a.kind == CoachAction::Kind::score && scored[0] == a.row && scored[1] == a.column) chosen = a.expected;
    d.loss = advice.considered.empty() ? 0 : std::max(0.0f, advice.best.expected - chosen);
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
            if (e.kind == RecordEvent::score && n[0] >= 1 && n[0] <= 14 && n[1] >= 1 && n[1] <= 3)
                replay.card[n[0]][n[1]] = static_cast<int16_t>(n[2]);
        } else if (e.kind == RecordEvent::throwDice && (n[0] == 1 || n[0] == 2)) {
            int16_t before[5];
            bool thrown[5];
            copyDice(n, 6, before);
            for (int i = 0; i < 5; ++i) thrown[i] = n[1 + i] != 0;
            float chosen = replay.turn().rollValue(before, thrown, n[0]);
            review.decisions.push_back(decide(replay, before, n[0], chosen, keepText(before, thrown)));
        } else if (e.kind == RecordEvent::score && n[0] >= 1 && n[0] <= 14 && n[1] >= 1 && n[1] <= 3) {
            int16_t dice[5];
            copyDice(n, 4, dice);
            int rollsLeft = std::clamp(n[3], 0, 2);
            float chosen = replay.turn().scoreValue(dice, n[0], n[1], rollsLeft);
            review.decisions.push_back(decide(replay, dice, rollsLeft, chosen, boxText(n[0], n[1]), {n[0], n[1]}));
            replay.card[n[0]][n[1]] = static_cast<int16_t>(n[2]);
            replay.plan.reset();
        } else if (e.kind == RecordEvent::oops && n[0] >= 1 && n[0] <= 14 && n[1] >= 1 && n[1] <= 3) {
            if (!review.decisions.empty()) review.decisions.pop_back();  // that scoring is taken back
            replay.card[n[0]][n[1]] = -1;
            replay.plan.reset();
        } else if (e.kind == RecordEvent::bonus) {
            replay.bonusPoints += n[0];
            ++review.bonusRolls;
            replay.plan.reset();
        }
    }
    for (const ReviewedDecision& d : review.decisions) review.totalLoss += d.loss;
    review.decisionCount = static_cast<int>(review.decisions.size());
    review.finalScore = game.finished ? game.finalScore : cardPoints(replay.card, replay.bonusPoints);
    finishTotals(replay, review);
    return review;
}
}  // namespace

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
    uint32_t hash = 2166136261u;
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
