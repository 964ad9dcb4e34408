// The review and the statistics for the page, from the record store, turned to UTF-8.
#include "files/record_page.h"

#include "core/game_state.h"
#include "files/coach_table.h"
#include "files/record_store.h"
#include "platform/platform.h"

std::string recordPageText() {
    if (game.playerName.empty() || openRecord(game.playerName) != RecordLook::found || !coachTable()) return "";
    std::vector<GameReview> figures = finishedGameFigures(true);  // the game holds its directory
    std::optional<ReviewedGame> last = reviewFinishedGame(1);
    if (figures.empty() || !last) return "";
    return shownText(reviewText(last->game, last->review) + "\n" + statsText(storedRecord(), figures));
}

void showRecordOnPage() {
    if (!platform::pageTextShown()) return;
    std::string text = recordPageText();
    if (!text.empty()) platform::showPageText(text);
}
