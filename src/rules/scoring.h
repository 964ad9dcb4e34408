// The scoring of the clicked box, with the zero-score confirmation.
#pragma once

#include "board/target.h"

// The box takes what the dice score in its row (core/score_rules.h); then the tally, or first
// the YES/NO question when that is a zero. The answer applies to this box, whatever is clicked
// while the question waits.
void scoreBox(const Target& box);

// The zero question is up and the game must be saved without an answer: the box it asks about
// is empty again and the panel shows what it showed before the question.
void withdrawPendingZero();
// Runs `save` with a zero waiting for its YES withdrawn from the card and the panel, then puts the
// question back as it was: what `save` gives.
bool withoutPendingZero(bool (*save)());
// Program start: no question up (tests start each run with it).
void resetScoring();
