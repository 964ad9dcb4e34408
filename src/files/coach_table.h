// The coach's table of column values, read from COACH.TBL in the game directory at its first use.
#pragma once

#include "coach/column_values.h"
#include "core/game_files.h"

// The table, or nullptr while the file is missing or damaged (each call tries again until it reads).
const ColumnTable* coachTable();

// Tests: the table forgotten, to be read again.
void resetCoachTable();
