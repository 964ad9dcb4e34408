// Why the coach's choice is worth more than another, in the coach's own terms: the box it keeps open,
// the upper bonus it keeps within reach, the bonus rolls it keeps possible, the points it takes now,
// or the box its throw aims at.
#pragma once

#include <cstdint>

#include "coach/advice.h"

struct DecisionReason {
    enum class Kind : uint8_t {
        none,             // the same choice
        savesBox,         // the coach leaves open the box (row, column) that the other choice fills
        keepsBonus,       // the coach keeps column `column`'s upper bonus within reach
        keepsBonusRolls,  // the other choice puts a 0 in a Quintro box while bonus rolls were possible
        scoresMore,       // the coach's box (row, column) scores more now
        aimsAt,           // the coach throws again, aiming at box (row, column): `chance` that its turn ends there
    };
    Kind kind = Kind::none;
    int16_t row = 0, column = 0;
    float chance = 0;
};

// The reason the coach prefers `coach` to `other` after a throw showing `dice` with `rollsLeft` throws
// left (0..2), by the plan of the turn.
DecisionReason explainDecision(const TurnPlan& plan, const int16_t (&dice)[5], int rollsLeft,
                               const CoachAction& other, const CoachAction& coach);
