// Start-up, the main loop that turns clicks into actions, and the quit path.
#pragma once

#include "board/input_event.h"
#include "board/target.h"

[[noreturn]] void startProgram();
void newGame();
[[noreturn]] void mainLoop();
// What the player did at the board's wait: a press goes to the element it hit (dispatchTarget), a
// key to what it stands for (an arrow, a setting, the hint); `nothing` lets a setting's notice go
// once its time is up.
void dispatchEvent(const InputEvent& event);
// The action of the click's target, after its preconditions; the element it names becomes the
// element of the last action (game.targetX, game.targetY) that the commentary remarks on.
void dispatchTarget(const Target& target);
// What the action just dispatched left for the loop (game.deferredAction): at a game's end, its record.
void takeDeferredAction();
// Ends the program, unless the game could not be saved: then the game goes on.
void quitGame();

// Every program-wide variable back to its program-start value (tests start each run with it).
void resetProgramState();
