// Fuzz target: SCORES.DAT as found when a game ends and when the masters screen is shown.
#include <cstdint>
#include <string>

#include "core/game_state.h"
#include "files/masters.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::enterScratchDirectory("scores");
    fuzz::writeFile("MASTERS.IMG", fuzz::plainImage());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::freshProgram();
    fuzz::writeFile("SCORES.DAT", data, size);
    game.playerName = "Ann";
    game.grandTotal = size > 0 ? static_cast<int16_t>(data[0] * 7) : 0;
    updateMastersTable();
    // Names and dates of any length are kept whole; only the score must be one a game can make.
    for (int i = 1; i <= 5; ++i) fuzz::check(game.masterScore[i] >= 0);
    // The file written reads back as the table in memory, double quotes written as apostrophes.
    int16_t scores[6];
    std::string names[6], dates[6];
    for (int i = 1; i <= 5; ++i) {
        scores[i] = game.masterScore[i];
        names[i] = game.masterName[i];
        dates[i] = game.masterDate[i];
        for (std::string* text : {&names[i], &dates[i]}) {
            for (char& byte : *text) byte = byte == '"' ? '\'' : byte;
        }
    }
    fuzz::freshProgram();
    updateMastersTable();
    for (int i = 1; i <= 5; ++i) {
        fuzz::check(game.masterScore[i] == scores[i] && game.masterName[i] == names[i] && game.masterDate[i] == dates[i]);
    }
    fuzz::writeFile("SCORES.DAT", data, size);
    fuzz::runToEnd(showMastersScreen);
    return 0;
}
