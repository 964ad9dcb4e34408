// The review and the statistics for the page, from the record store, turned to UTF-8.
#include "files/record_page.h"

#include "core/game_state.h"
#include "files/coach_table.h"
#include "files/record_store.h"
#include "platform/platform.h"

namespace {

constexpr int kPageReviews = 3;

}  // namespace

std::string recordPageText() {
    if (game.playerName.empty() || openRecord(game.playerName) != RecordLook::found || !coachTable()) return "";
    // A few reviews at a time, so that a long record made by another coach never holds the page up;
    // the game holds its directory.
    std::vector<GameReview> figures = finishedGameFigures(true, kPageReviews);
    std::optional<ReviewedGame> last = reviewFinishedGame(1);
    if (figures.empty() || !last) return "";
    return shownText(reviewText(last->game, last->review) + "\n" + statsText(storedRecord(), figures));
}

void showRecordOnPage(bool inView) {
    if (!platform::pageTextShown()) return;
    std::string text = recordPageText();
    if (!text.empty()) platform::showPageText(text, inView);
}
