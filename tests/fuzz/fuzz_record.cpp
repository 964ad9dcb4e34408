// Fuzz target: a player's record file as --review and --stats read it: its games, each finished one
// reviewed (by a table of zeros: the replay of the card and the coach's steps, not its values) and the
// statistics over them; and every line that reads as an event is written again as the same event.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "files/record_file.h"
#include "files/record_review.h"

namespace {

void check(bool holds) {
    if (!holds) std::abort();
}

void checkLinesReadBack(std::string_view bytes) {
    for (size_t at = 0; at < bytes.size();) {
        size_t next = bytes.find('\n', at);
        std::string_view line = bytes.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at);
        at = next == std::string_view::npos ? bytes.size() : next + 1;
        RecordEvent event, again;
        if (!readRecordLine(line, event)) continue;
        std::string written = recordLine(event);
        check(!written.empty() && written.back() == '\n');
        written.pop_back();
        check(readRecordLine(written, again));
        check(again.kind == event.kind && again.numbers == event.numbers && again.text == event.text);
    }
}

// The coach's review takes its time over every throw: only the short games are reviewed, so that the
// reader gets most of the runs.
constexpr size_t kMostEventsReviewed = 16;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const ColumnTable zeros;
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    checkLinesReadBack(bytes);
    Record record;
    if (!readRecord(bytes, record)) return 0;
    std::vector<GameReview> finished;
    for (const RecordedGame& recorded : record.games) {
        if (!recorded.finished || recorded.events.size() > kMostEventsReviewed) continue;
        GameReview review = reviewGame(zeros, recorded);
        check(review.decisionCount >= 0);
        check(!reviewText(recorded, review).empty());
        finished.push_back(statsReview(zeros, recorded));
    }
    check(!statsText(record, finished).empty());
    return 0;
}
