// Fuzz target: a player's record file as the record store finds it: every line that reads as an event
// written again as the same event; the games read, each short finished one reviewed (by a table of
// zeros: the replay of the card and the coach's steps, not its values) with the statistics over them;
// the store's games the reader's, their figures, and an event appended to the player's file.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_state.h"
#include "files/record_file.h"
#include "files/record_review.h"
#include "files/record_store.h"
#include "fuzz_support.h"
#include "platform/file_system.h"

namespace {

void checkLinesReadBack(std::string_view bytes) {
    for (size_t at = 0; at < bytes.size();) {
        size_t next = bytes.find('\n', at);
        std::string_view line = bytes.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at);
        at = next == std::string_view::npos ? bytes.size() : next + 1;
        RecordEvent event, again;
        if (!readRecordLine(line, event)) continue;
        std::string written = recordLine(event);
        fuzz::check(!written.empty() && written.back() == '\n');
        written.pop_back();
        fuzz::check(readRecordLine(written, again));
        fuzz::check(again.kind == event.kind && again.numbers == event.numbers && again.text == event.text);
    }
}

// The coach's review takes its time over every throw: only the short games are reviewed, so that the
// reader gets most of the runs.
constexpr size_t kMostEventsReviewed = 16;

void checkReviews(const Record& record) {
    static const ColumnTable zeros;
    std::vector<GameReview> finished;
    for (const RecordedGame& recorded : record.games) {
        if (!recorded.finished || recorded.events.size() > kMostEventsReviewed) continue;
        GameReview review = reviewGame(zeros, recorded);
        fuzz::check(review.decisionCount >= 0);
        fuzz::check(!reviewText(recorded, review).empty());
        finished.push_back(cardFigures(recorded));
    }
    fuzz::check(!statsText(record, finished).empty());
}

// The store over the same file: its games are the reader's, each finished one with its final score;
// an event appended goes into the player's file (this one, or the next name when this is another's),
// which then reads as the player's whatever it held.
void checkStore(const Record& direct, bool readable) {
    RecordLook look = openRecord("Ann");
    fuzz::check(look != RecordLook::found || (readable && direct.player == "Ann"));
    if (look == RecordLook::found) {
        fuzz::check(storedRecord().games.size() == direct.games.size());
        std::vector<GameReview> figures = finishedGameFigures(false);
        fuzz::check(static_cast<int>(figures.size()) == finishedGameCount());
        size_t f = 0;
        for (const RecordedGame& g : direct.games)
            if (g.finished) fuzz::check(figures[f++].finalScore == g.finalScore);
    }
    game.playerName = "Ann";
    RecordEvent oops;
    oops.kind = RecordEvent::oops;
    oops.numbers = {3, 2};
    appendRecordEvent(oops);
    fuzz::check(recordFile() == recordFileName("Ann") || look == RecordLook::none);
    std::string after;
    fuzz::check(readWholeFile(recordFile().c_str(), after, kRecordMaxBytes) == FileStatus::ok);
    Record written;
    fuzz::check(readRecord(after, written) && written.player == "Ann");
    fuzz::check(after.find(recordLine(oops)) != std::string::npos);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::enterScratchDirectory("record");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::freshProgram();
    std::string bytes(reinterpret_cast<const char*>(data), size);
    checkLinesReadBack(bytes);
    Record direct;
    bool readable = readRecord(bytes, direct);
    if (readable) checkReviews(direct);
    for (int k = 0; k < kRecordNameProbes; ++k) deleteFile(recordFileName("Ann", k).c_str());
    deleteFile((recordFileName("Ann").substr(0, 8) + ".B01").c_str());
    fuzz::writeFile(recordFileName("Ann").c_str(), bytes);
    checkStore(direct, readable);
    return 0;
}
