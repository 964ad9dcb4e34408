// Saved games: the start-up scan that resumes one, the save on quit, and the save without a question.
#pragma once

// Slots 0..9 in order: resumes the first game saved under playerName and removes its two files.
bool resumeSavedGame();
// QUIT in an unfinished game: a free slot, the board, message 8, the state file on YES; then the end.
[[noreturn]] void saveOnQuit();
// The file work of the YES answer without asking, showing or ending (the terminal went away):
// true when the unfinished game now sits in a slot. Saves nothing for a finished game, or for one
// without a throw.
bool saveWithoutAsking();

// Tests: no quit question up.
void resetSavedGames();
