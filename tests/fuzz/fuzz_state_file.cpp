// Fuzz target: a state file found at start-up, under the name in its own first line.
#include <cstdint>
#include <string>
#include <unistd.h>

#include "core/game_state.h"
#include "files/saved_games.h"
#include "files/state_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::enterScratchDirectory("state");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::freshProgram();
    std::string bytes(reinterpret_cast<const char*>(data), size);
    game.playerName = bytes.substr(0, bytes.find_first_of("\r\n"));
    fuzz::writeFile("GAMESAVE.0", bytes);
    fuzz::writeFile("BRDSAVE.0", fuzz::plainImage());
    bool resumed = false;
    fuzz::runToEnd([&] { resumed = resumeSavedGame(); });
    if (resumed) {
        // Whatever was resumed is what the rules could have produced; a file cut short leaves the
        // rest at the program-start 0.
        for (int row = 1; row <= 14; ++row) {
            for (int column = 1; column <= 3; ++column) {
                int16_t box = game.scoreCard[row][column];
                fuzz::check(box == 0 || boxValueFits(row, box));
            }
        }
        for (int die = 1; die <= 5; ++die) fuzz::check(game.dice[die] >= 0 && game.dice[die] <= 6);
        fuzz::check(game.rollsLeft >= 0 && game.rollsLeft <= 3);
        fuzz::check(game.turnCount >= 0 && game.quintroCount >= 0 && game.bonusPoints >= 0);
        fuzz::check(::access("GAMESAVE.0", F_OK) != 0);
    }
    ::unlink("GAMESAVE.0");
    return 0;
}
