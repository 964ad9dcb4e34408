// A deeper look at one decision: the coach's best few actions, each played out some turns ahead many
// times on the same dice, the advice changed only when another action does better than the coach's
// own choice by two standard errors. It works in slices, so that its caller can show that it thinks,
// and stop it on a key.
#pragma once

#include <cstdint>
#include <vector>

#include "coach/advice.h"

struct DeepLookSettings {
    int candidates = 4;       // at most, each within `margin` of the best
    float margin = 8;
    int firstPlayouts = 64;   // for every candidate
    int morePlayouts = 192;   // then for the leader and the coach's choice, when the leader is another
    int turnsAhead = 5;       // played out, then the coach's value of the card reached
    int furtherBoxes = 3;     // after a playout's last throw, its best boxes weighed over the next turn too
    float switchAt = 2;       // standard errors of the paired difference
};

class DeepLook {
public:
    DeepLook(const ColumnTable& table, const Card& card, int bonusPoints, const int16_t (&dice)[5],
             const bool (&selected)[5], int rollsLeft, const DeepLookSettings& settings = {},
             const CardWeights& weights = shippedWeights());
    // Plays out up to `playouts` more; true once the look is done.
    bool work(int playouts);
    bool done() const { return phase_ == Phase::done; }
    // The coach's quick advice until the look is done, then the look's: its best is the action chosen.
    const CoachAdvice& advice() const { return advice_; }
    // Whether the look chose another action than the quick advice.
    bool changed() const { return changed_; }
    int playouts() const { return played_; }
    // The actions played out (the quick advice's best first), and the mean of each one's playouts so far:
    // its expected final score by the look.
    const std::vector<CoachAction>& candidates() const { return candidates_; }
    double playedValue(size_t candidate) const;

private:
    enum class Phase { first, more, done };
    double playOut(const CoachAction& action, int index) const;
    void finishPhase();

    const ColumnTable* table_;
    const CardWeights* weights_;
    DeepLookSettings settings_;
    Card card_{};
    int bonusPoints_;
    int16_t dice_[5];
    int rollsLeft_;
    uint64_t seed_;
    TurnPlan plan_;
    CoachAdvice advice_;
    std::vector<CoachAction> candidates_;
    std::vector<std::vector<double>> outcome_;  // [candidate][playout]: the game's points, less the dice's luck
    std::vector<size_t> playing_;               // the candidates of this phase
    int next_ = 0, played_ = 0;
    Phase phase_ = Phase::first;
    bool changed_ = false;
};
