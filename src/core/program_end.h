// The ends of the program, reachable from every layer: the farewell, the image error, the hang-up.
#pragma once

[[noreturn]] void endProgram();
[[noreturn]] void imageErrorEnd();
// The display went away or the program was told to stop: the save registered at start-up runs
// (an unfinished game is saved without a question, as a YES to the quit question would save it),
// and the program ends.
[[noreturn]] void hangUp();
using HangUpSave = void (*)();
void setHangUpSave(HangUpSave save);
// Returns after one second, or as soon as a key is pressed.
void pauseOneSecond();
