// Tells a screen reader what the screen shows, at each wait for the player: the page's mirror of the
// board, the terminal's cursor where speech starts. Nothing is described until a front end or the
// player asks for it.
#pragma once

#include "board/spoken_words.h"

// From now on every wait for the player describes the screen (platform::speak).
void enableScreenReader();
bool screenReaderEnabled();
// Before a wait at `place`: the screen as it now stands, told when anything of it changed.
void tellScreenReader(SpokenPlace place);
void tellScreenReader(KeyPlace place);
// Before a wait on the setup screen, whose name field lies at (row, column), `width` cells.
void tellScreenReaderOfNameField(int row, int column, int width);

// Told at the next wait: a message was shown (its words are told even when they stand already), the
// coach's hint, what the player asked for by a key of the screen reader's own.
void noteMessageShown();
void tellHint(const HintNews& hint);
void askScreenReader(SpokenRequest request);
SpokenRequest spokenRequest(AskKey key);

// The facts of a wait at `place` as the game and its screen now stand.
ScreenFacts screenFacts(SpokenPlace place);

// Tests: disabled again, nothing told.
void resetScreenReader();
