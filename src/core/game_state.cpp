// The one GameState of the program.
#include "core/game_state.h"

GameState game;
