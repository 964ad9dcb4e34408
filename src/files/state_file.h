// The state file of a saved game: 52 lines, the owner's name and then the numbers in column order.
#pragma once

#include <cstdint>

#include "platform/file_system.h"

constexpr int kSavedNumbers = 51;  // lines 2..52

// Writes playerName, the score card column by column, bonusPoints, the dice, rollsLeft, turnCount
// and quintroCount, one line each, replacing the file only once it is complete.
FileStatus writeStateFile(const char* name);

// The numbers of a state file as read, before any of them reaches the game.
struct SavedNumbers {
    int16_t value[kSavedNumbers] = {};
    int count = 0;  // how many lines were there; a file cut short has fewer
};

// Reads the numbers from the open data file, behind its name line. False when a field is not a
// 16-bit number or holds what its field can never hold: the file is then left as it is.
bool readSavedNumbers(SavedNumbers& saved);
// Puts the numbers that were read into the game; the rest keep their values.
void applySavedNumbers(const SavedNumbers& saved);

// Whether a score card box of `row` (1..14) can hold `value`: -1 (empty) or a score the row gives.
bool boxValueFits(int row, int16_t value);
