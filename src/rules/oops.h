// The OOPS button: enabled with the scoring it would take back, or disabled.
#pragma once

#include "board/target.h"

// OOPS takes back the scoring of `scored` from now on.
void oopsOn(const Target& scored);
void oopsOff();
