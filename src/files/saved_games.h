// Saved games: the start-up scan that resumes one, the save on quit, and the save without a question.
#pragma once

#include <string>

// Slots 0..9 in order: resumes the first game saved under playerName and removes its two files.
bool resumeSavedGame();

// QUIT in an unfinished game: a free slot, the board, the save question, the state file on YES; then the end.
// Returns only when the game could not be saved: nothing of it is left in the slot, the panel has
// said why, and the board is back as it was before QUIT, so the player can play on or QUIT again.
void saveOnQuit();
// The file work of the YES answer without asking, showing or ending (the terminal went away):
// true when the unfinished game now sits in a slot. Saves nothing for a finished game, or for one
// without a throw.
bool saveWithoutAsking();
// The game that saveWithoutAsking put into its slot is taken out again (the player is back and plays
// on): the slot as it was before, a quit question's board kept for its answer; the record says resume.
void takeBackSavedGame();
// Why the last saveWithoutAsking could not save the game ("the disk is full"); empty when it saved
// or had nothing to save.
const std::string& lastSaveFailure();

// Program start: no quit question up, no save failed (tests start each run with it).
void resetSavedGames();
