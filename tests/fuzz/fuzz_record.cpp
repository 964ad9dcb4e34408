// Fuzz target: the player's record as the store finds it: read, its games summed up for the statistics,
// the last one taken for a review, an event appended, and the file read back.
#include <cstdint>
#include <string>

#include "core/game_state.h"
#include "files/record_store.h"
#include "fuzz_support.h"
#include "platform/file_system.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::enterScratchDirectory("record");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::freshProgram();
    std::string bytes(reinterpret_cast<const char*>(data), size);
    std::string name = recordFileName("Ann");
    for (int k = 0; k < kRecordNameProbes; ++k) deleteFile(recordFileName("Ann", k).c_str());
    deleteFile((name.substr(0, 8) + ".B01").c_str());
    fuzz::writeFile(name.c_str(), bytes);
    Record direct;
    bool readable = readRecord(bytes, direct);
    RecordLook look = openRecord("Ann");
    fuzz::check(look != RecordLook::found || (readable && direct.player == "Ann"));
    if (look == RecordLook::found) {
        // The store's games are the reader's, each finished one with its final score.
        fuzz::check(storedRecord().games.size() == direct.games.size());
        std::vector<GameReview> figures = finishedGameFigures(false);
        fuzz::check(static_cast<int>(figures.size()) == finishedGameCount());
        size_t f = 0;
        for (const RecordedGame& g : direct.games)
            if (g.finished) fuzz::check(figures[f++].finalScore == g.finalScore);
    }
    // An event appended: the player's file (this one, or the next name when this is another's) reads as
    // the player's, whatever it held, and the event is in it.
    game.playerName = "Ann";
    RecordEvent oops;
    oops.kind = RecordEvent::oops;
    oops.numbers = {3, 2};
    appendRecordEvent(oops);
    fuzz::check(recordFile() == name || look == RecordLook::none);
    std::string after;
    fuzz::check(readWholeFile(recordFile().c_str(), after, kRecordMaxBytes) == FileStatus::ok);
    Record written;
    fuzz::check(after.size() > kRecordMaxBytes / 2 || (readRecord(after, written) && written.player == "Ann"));
    fuzz::check(after.find(recordLine(oops)) != std::string::npos);
    return 0;
}
