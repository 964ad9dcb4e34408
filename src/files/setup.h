// Player setup: the name from PLAYER.CFG, the setup screen, the mouse check, the name editor.
#pragma once

// A name accepted other than PLAYER.CFG's is written there, so that the next start offers it.
void runPlayerSetup();
// The board MAIN.IMG loaded, with game.playerName centred over it (the image missing: the image error).
void loadBoardWithName();
// Once the board is up: when the accepted name could not be kept, the panel says why.
void tellNameNotKept();

// Program start: no name left unkept (tests start each run with it).
void resetSetup();
