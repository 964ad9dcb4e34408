// The coach's advice for a moment of a turn: the best action and the expected final score of every
// action it weighed, by looking ahead over the turn's throws to the value of the card it leaves.
#pragma once

#include <cstdint>
#include <vector>

#include "coach/card_value.h"
#include "coach/dice_sets.h"

struct CoachAction {
    enum class Kind : uint8_t { roll, score };
    Kind kind = Kind::roll;
    bool rethrow[5] = {};  // roll: which dice to throw again (all five before the first throw)
    int16_t row = 0;       // score: the box
    int16_t column = 0;
    float expected = 0;    // the expected final score of the game after this action
};

struct CoachAdvice {
    CoachAction best;
    std::vector<CoachAction> considered;  // best first
};

// The values of one turn's throws, by the card value of the cards the turn can leave.
struct ThrowValues {
    float shown[3][kResults];  // [throws left after it]: the dice as a throw shows them (five equal may end the turn)
    float keep[2][kKeeps];     // [throws left after the next - 0 or 1]: a keep before that throw
    float start;               // before the first throw
};

// One turn's look-ahead for a card: made once per turn, then asked at each of its decisions. Every
// value is an expected final score on one scale: the coach's own mean final score from there.
class TurnPlan {
public:
    TurnPlan(const ColumnTable& table, const Card& card, int bonusPoints, const CardWeights& weights = shippedWeights());
    // The expected final score at the start of the turn, before its first throw.
    float startValue() const { return points_ + values_.start; }
    // The expected final score of scoring the dice in box (row, column): after the last throw
    // (rollsLeft 0) looking over the next turn too, as the advice then does; 0 for a filled box.
    float scoreValue(const int16_t (&dice)[5], int row, int column, int rollsLeft) const;
    // The expected final score of throwing the dice marked in `rethrow` with `rollsLeft` (1 or 2)
    // throws left.
    float rollValue(const int16_t (&dice)[5], const bool (&rethrow)[5], int rollsLeft) const;
    // The advice after a throw (rollsLeft 0..2) or before the first (3). `selected` is the player's
    // marking, which a roll advice keeps where it can.
    CoachAdvice advise(const int16_t (&dice)[5], const bool (&selected)[5], int rollsLeft) const;

    const Card& card() const { return card_; }
    // For playing a turn out: the points on the card, the throw values (points to come) and the
    // one-turn value (points to come) of scoring `result` in each open box, the boxes in card order.
    float points() const { return points_; }
    const ThrowValues& throwValues() const { return values_; }
    int boxCount() const { return static_cast<int>(boxes_.size()); }
    int boxRow(int box) const { return boxes_[static_cast<size_t>(box)].row; }
    int boxColumn(int box) const { return boxes_[static_cast<size_t>(box)].column; }
    float boxValue(int box, int result) const { return boxValue_[static_cast<size_t>(box) * kResults + static_cast<size_t>(result)]; }
    // The expected final score of scoring `result` in a box, looking over the next turn too.
    float lookedFurther(int box, int result) const;

private:
    struct Box {
        int16_t row, column;
    };
    const ColumnTable* table_;
    const CardWeights* weights_;
    int bonusPoints_;
    Card card_{};
    float points_ = 0;
    std::vector<Box> boxes_;
    std::vector<float> boxValue_;  // [box * kResults + result]: points to come after scoring, this turn's look alone
    ThrowValues values_;
};

// What a result (0..kResults - 1) scores in a row (1..14).
int16_t resultScore(int row, int result);

// The expected final score at the start of a turn with this card, without keeping the plan.
float turnStartValue(const ColumnTable& table, const Card& card, int bonusPoints, const CardWeights& weights = shippedWeights());
