// What the player is told when a file of the game cannot be written, in the game's own words.
#pragma once

#include <string>

#include "platform/file_system.h"

// The message panel after a save that failed: three 40-character lines, the second saying why.
void showSaveFailedMessage(FileError why);
// The message panel after a name accepted at setup that PLAYER.CFG could not keep.
void showNameNotKeptMessage(FileError why);
// The row under the panel after a game whose result could not be written to SCORES.DAT.
void showScoresNotSavedLine(FileError why);
// The reason as part of a sentence, for the line on standard error: "the disk is full".
std::string failureReason(FileError why);
