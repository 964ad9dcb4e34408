// Start-up, the main loop that turns clicks into actions, and the quit path.
#pragma once

[[noreturn]] void startProgram();
void newGame();
[[noreturn]] void mainLoop();
void dispatchTarget(int code);
// Ends the program, unless the game could not be saved: then the game goes on.
void quitGame();

// Every program-wide variable back to its program-start value (tests start each run with it).
void resetProgramState();
