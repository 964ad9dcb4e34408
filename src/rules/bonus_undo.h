// The five-of-a-kind celebration with the bonus roll, and the one-step undo behind OOPS.
#pragma once

#include "board/click.h"

void celebrateQuintro();
void undoLastScore();
// OOPS takes back the scoring of `scored` from now on.
void oopsOn(const Target& scored);
void oopsOff();
