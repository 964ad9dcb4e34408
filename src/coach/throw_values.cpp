// The expectation over a throw and the choice of the dice to keep, over the multisets of dice sets.
#include "coach/throw_values.h"

#include <algorithm>

// Looks ahead over a throw by working backwards. valueOfKeeps averages `after` over the outcomes
// of each keep, and bestAfterThrow looks those averages up, so keepValue must be filled first. For
// the first throw there is nothing to keep, and valueOfFirstThrow weighs the results directly.
void valueOfKeeps(const DiceSets& sets, const float* after, float* keepValue) {
    const Outcome* outcomes = sets.outcomes.data();
    for (int k = 0; k < kKeeps; ++k) {
        float sum = 0;
        for (int i = sets.outcomeStart[k]; i < sets.outcomeStart[k + 1]; ++i)
            sum += outcomes[i].chance * after[outcomes[i].result];
        keepValue[k] = sum;
    }
}

void bestAfterThrow(const DiceSets& sets, const float* stop, const float* keepValue, float* best) {
    const int16_t* subKeeps = sets.subKeeps.data();
    for (int r = 0; r < kResults; ++r) {
        // Keeping all five dice is the stop value, as the sub-keeps hold fewer.
        float value = stop[r];
        for (int i = sets.subKeepStart[r]; i < sets.subKeepStart[r + 1]; ++i)
            value = std::max(value, keepValue[subKeeps[i]]);
        best[r] = value;
    }
}

float valueOfFirstThrow(const DiceSets& sets, const float* after) {
    float sum = 0;
    for (int r = 0; r < kResults; ++r) sum += sets.firstChance[r] * after[r];
    return sum;
}
