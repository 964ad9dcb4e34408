// Fuzz target: PLAYER.CFG read by player setup, the name accepted at once.
#include <cstdint>

#include "core/game_state.h"
#include "files/setup.h"
#include "fuzz_support.h"

// The two images are written once, while PLAYER.CFG and the program state are renewed for each
// input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::enterScratchDirectory("player");
    fuzz::writeFile("SETUP.IMG", fuzz::plainImage());
    fuzz::writeFile("MAIN.IMG", fuzz::plainImage());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::freshProgram();
    fuzz::writeFile("PLAYER.CFG", data, size);
    scripted::key("\r");
    fuzz::runToEnd(runPlayerSetup);
    // Reached even after scripted::Exit, which runToEnd swallows, so the limits hold then too.
    fuzz::check(!game.playerName.empty() && game.playerName.size() <= 19);
    return 0;
}
