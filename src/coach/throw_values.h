// The two steps of looking ahead over a throw: what a keep is worth, and the best choice after a throw.
#pragma once

#include "coach/dice_sets.h"

// keepValue[k] = the expected value of `after` once the dice not in keep k are thrown.
void valueOfKeeps(const DiceSets& sets, const float* after, float* keepValue);
// best[r] = the larger of stopping with result r (`stop[r]`) and the best keep of fewer dice.
void bestAfterThrow(const DiceSets& sets, const float* stop, const float* keepValue, float* best);
// The expected value of `after` when all five dice are thrown.
float valueOfFirstThrow(const DiceSets& sets, const float* after);
