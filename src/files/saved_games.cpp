// Saved games (to be built).
#include "files/saved_games.h"

#include "game/main_loop.h"

bool resumeSavedGame() { return false; }
void saveOnQuit() { endProgram(); }
