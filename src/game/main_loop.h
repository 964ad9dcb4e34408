// Start-up, the main loop that turns clicks into actions, the quit path and the ends.
#pragma once

[[noreturn]] void startProgram();
void newGame();
[[noreturn]] void mainLoop();
void dispatchTarget(int code);
[[noreturn]] void quitGame();
[[noreturn]] void endProgram();
[[noreturn]] void imageErrorEnd();
// Returns after one second, or as soon as a key is pressed.
void pauseOneSecond();

// Every program-wide variable back to its program-start value (tests start each run with it).
void resetProgramState();
