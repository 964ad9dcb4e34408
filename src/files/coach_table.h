// The coach's table of column values, read from COACH.TBL in the game directory at its first use.
#pragma once

#include "coach/column_values.h"
#include "core/game_files.h"

enum class CoachTableStatus { ready, missing, damaged };

// The table, or nullptr while the file is missing or damaged (each call tries again until it reads).
const ColumnTable* coachTable();
// Why the last coachTable() gave none: missing (no such file), damaged (anything else: not a regular
// file, the wrong size, a checksum that does not hold), or ready.
CoachTableStatus coachTableStatus();

// Tests: the table forgotten, to be read again.
void resetCoachTable();
