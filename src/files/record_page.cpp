// The review and the statistics for the page, from the record store: its blocks as JSON, in UTF-8.
#include "files/record_page.h"

#include "core/game_state.h"
#include "files/coach_table.h"
#include "files/record_store.h"
#include "platform/json_text.h"
#include "platform/platform.h"

namespace {

constexpr int kPageReviews = 3;

const char* kindName(ReportBlock::Kind kind) {
    switch (kind) {
        case ReportBlock::Kind::title: return "title";
        case ReportBlock::Kind::line: return "line";
        case ReportBlock::Kind::item: return "item";
        case ReportBlock::Kind::decision: return "decision";
        case ReportBlock::Kind::gap: break;
    }
    return "gap";
}

std::string blockJson(const ReportBlock& block) {
    std::string json = std::string("{\"kind\":\"") + kindName(block.kind) + "\"";
    auto field = [&json](const char* name, const std::string& text) {
        if (!text.empty()) json += ",\"" + std::string(name) + "\":" + platform::jsonString(shownText(text));
    };
    if (block.decision) {
        DecisionWords w = decisionWords(*block.decision);
        const std::pair<const char*, const std::string*> parts[] = {
            {"turn", &w.turn}, {"dice", &w.dice}, {"left", &w.left}, {"loss", &w.loss},
            {"you", &w.you},   {"coach", &w.coach}, {"note", &w.note}};
        for (const auto& [name, text] : parts) field(name, *text);
    }
    field("text", block.text);
    return json + "}";
}

}  // namespace

std::string recordPageText() {
    if (game.playerName.empty() || openRecord(game.playerName) != RecordLook::found || !coachTable()) return "";
    // A few reviews at a time, so that a long record made by another coach never holds the page up;
    // the game holds its directory.
    std::vector<GameReview> figures = finishedGameFigures(true, kPageReviews);
    std::optional<ReviewedGame> last = reviewFinishedGame(1);
    if (figures.empty() || !last) return "";
    Report report = reviewReport(last->game, last->review);
    report.push_back({ReportBlock::Kind::gap, "", nullptr});
    for (ReportBlock& block : statsReport(storedRecord(), figures)) report.push_back(std::move(block));
    std::string json = "[";
    for (const ReportBlock& block : report) json += (json.size() > 1 ? "," : "") + blockJson(block);
    return json + "]";
}

void showRecordOnPage(bool inView) {
    if (!platform::pageTextShown()) return;
    std::string text = recordPageText();
    if (!text.empty()) platform::showPageText(text, inView);
}
