// Player setup: the name from PLAYER.CFG, the setup screen, the mouse check, the name editor.
#pragma once

void runPlayerSetup();
