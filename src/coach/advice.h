// The coach's advice for a moment of a turn: the best action and the expected final score of every
// action it weighed, by looking ahead over the turn's throws to the value of the card it leaves.
#pragma once

#include <cstdint>
#include <vector>

#include "coach/card_value.h"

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

// One turn's look-ahead for a card: made once per turn, then asked at each of its decisions.
class TurnPlan {
public:
    TurnPlan(const ColumnTable& table, const Card& card, int bonusPoints,
             const CorrectionWeights& weights = shippedWeights());
    // The expected final score at the start of the turn, before its first throw.
    float startValue() const { return points_ + start_; }
    // The expected final score of scoring the result `dice` in box (row, column), by this turn's
    // look-ahead alone (advice after the last throw looks over the next turn for its best boxes).
    float scoreValue(const int16_t (&dice)[5], int row, int column) const;
    // The expected final score of throwing the dice marked in `rethrow` with `rollsLeft` (1 or 2)
    // throws left.
    float rollValue(const int16_t (&dice)[5], const bool (&rethrow)[5], int rollsLeft) const;
    // The advice after a throw (rollsLeft 0..2) or before the first (3). `selected` is the player's
    // marking, which a roll advice keeps where it can.
    CoachAdvice advise(const int16_t (&dice)[5], const bool (&selected)[5], int rollsLeft) const;

private:
    struct Box {
        int16_t row, column;
    };
    float lookedFurther(size_t box, int result) const;
    const ColumnTable* table_;
    const CorrectionWeights* weights_;
    int bonusPoints_;
    Card card_{};
    float points_ = 0;
    float start_ = 0;
    std::vector<Box> boxes_;
    std::vector<float> boxValue_;          // [box * kResults + result]: future points after scoring
    float keepValue_[2][kKeeps] = {};      // [throws left after the throw][keep]
};
