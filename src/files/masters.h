// The masters table in SCORES.DAT and the masters screen.
#pragma once

#include <string>

// Merges the game just finished (entry 6) into the table and rewrites SCORES.DAT.
void updateMastersTable();
// After the game's last commentary: when SCORES.DAT could not be written, one line says so.
void tellIfTableUnsaved();
// Shows the table over MASTERS.IMG until any click, then puts the board back.
void showMastersScreen();

// Today's date as the table writes it: "MM-DD-YYYY".
std::string todaysDate();

// Program start: no unsaved table to tell of (tests start each run with it).
void resetMasters();
