// The five dice (to be built): throwing, selecting, framing, sorting.
#include "rules/rolling.h"

void rollDice() {}
void throwDie(int) {}
void toggleDie() {}
void frameAllDice(int) {}
void sortDice() {}
void delaySeconds(float) {}
