// The ends of the program, reachable from every layer: the farewell, the image error, the hang-up.
#pragma once

#include <string>

[[noreturn]] void endProgram();
[[noreturn]] void imageErrorEnd();

// The display went away or the program was told to stop: the save registered at start-up runs
// (an unfinished game is saved without a question, as a YES to the quit question would save it),
// and the program ends; when that save failed, with its line on standard error and status 1.
[[noreturn]] void hangUp();
// Gives the line that says why the game could not be saved; empty when it was saved or there was
// nothing to save.
using HangUpSave = std::string (*)();
void setHangUpSave(HangUpSave save);
// Program start: no save registered (tests start each run with it).
void resetProgramEnds();
// Returns after one second, or as soon as a key is pressed.
void pauseOneSecond();
