// The review and the statistics for the page: the record read and reviewed, its text turned to UTF-8.
#include "files/record_page.h"

#include <string>
#include <vector>

#include "core/game_state.h"
#include "files/coach_table.h"
#include "files/record_file.h"
#include "files/record_review.h"
#include "platform/file_system.h"
#include "platform/glyphs.h"
#include "platform/platform.h"
#include "platform/utf8.h"

void showRecordOnPage() {
    if (!platform::pageTextShown()) return;
    std::string bytes;
    Record record;
    const ColumnTable* table = coachTable();
    if (!table || readWholeFile(recordFileName(game.playerName).c_str(), bytes, kRecordMaxBytes) != FileStatus::ok ||
        !readRecord(bytes, record))
        return;
    std::vector<GameReview> reviews;
    const RecordedGame* last = nullptr;
    for (const RecordedGame& g : record.games)
        if (g.finished) {
            reviews.push_back(statsReview(*table, g));
            last = &g;
        }
    if (!last) return;
    std::string text = reviewText(*last, reviewGame(*table, *last)) + "\n" + statsText(record, reviews), shown;
    for (char c : text) {
        auto code = static_cast<unsigned char>(c);
        if (c == '\n' || (code >= 32 && code < 127)) {
            shown += c;
        } else {
            utf8::append(shown, kCp437ToUnicode[code]);  // a letter of the player's name
        }
    }
    platform::showPageText(shown);
}
