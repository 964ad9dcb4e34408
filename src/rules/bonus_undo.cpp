// Bonus roll and undo (to be built).
#include "rules/bonus_undo.h"

void celebrateQuintro() {}
void undoLastScore() {}
void oopsOn() {}
void oopsOff() {}
