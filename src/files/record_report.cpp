// The texts of the review and the statistics: plain lines for a terminal, a pipe or the page.
#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "files/record_review.h"
#include "platform/glyphs.h"
#include "platform/utf8.h"

namespace {

constexpr float kLargeLoss = 5;

void add(std::string& text, const char* format, ...) {
    char line[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    text += line;
}

std::string decisionLine(const ReviewedDecision& d) {
    std::string line;
    add(line, "%4d %5d %4d  %-22s %-22s %7.1f\n", d.turn, d.throwNumber, d.rollsLeft, d.player.c_str(), d.coach.c_str(),
        static_cast<double>(d.loss));
    return line;
}

double perDecision(const std::vector<const GameReview*>& games) {
    double loss = 0;
    size_t decisions = 0;
    for (const GameReview* g : games) {
        loss += g->totalLoss;
        decisions += static_cast<size_t>(g->decisionCount);
    }
    return decisions ? loss / static_cast<double>(decisions) : 0;
}

}  // namespace

std::string reviewText(const RecordedGame& game, const GameReview& review) {
    std::string text;
    add(text, "Game %s%s: %d%s\n", game.fromStart ? "of " : "taken up from a saved game",
        game.fromStart ? game.started.c_str() : " (its start is not in the record)", review.finalScore,
        game.finished ? "" : " so far");
    add(text, "turn throw left  %-22s %-22s %7s\n", "you", "the coach", "loss");
    for (const ReviewedDecision& d : review.decisions) text += decisionLine(d);
    size_t n = review.decisions.size();
    add(text, "\nEstimated loss: %.1f points over %zu decisions, %.2f per decision.\n",
        static_cast<double>(review.totalLoss), n, n ? static_cast<double>(review.totalLoss) / static_cast<double>(n) : 0.0);
    std::string large;
    for (const ReviewedDecision& d : review.decisions)
        if (d.loss >= kLargeLoss) large += decisionLine(d);
    if (large.empty()) {
        text += "No decision lost an estimated 5 points or more.\n";
    } else {
        text += "Decisions that lost an estimated 5 points or more:\n" + large;
    }
    add(text, "Final score %d; the coach's expected score %s: %.0f.\n", review.finalScore,
        game.fromStart ? "from the first turn" : "from where the record takes the game up",
        static_cast<double>(review.coachStart));
    text += "The losses are estimates from the coach's values, which overstate the true gap.\n";
    return text;
}

std::string shownText(std::string_view cp437) {
    std::string shown;
    for (char c : cp437) {
        auto code = static_cast<unsigned char>(c);
        if (c == '\n' || (code >= 32 && code < 127)) {
            shown += c;
        } else {
            utf8::append(shown, code == 0 ? U' ' : kCp437ToUnicode[code]);  // a control byte as its glyph, never as itself
        }
    }
    return shown;
}

std::string statsText(const Record& record, const std::vector<GameReview>& finished) {
    std::string text;
    add(text, "%s: %zu %s finished\n", record.player.c_str(), finished.size(), finished.size() == 1 ? "game" : "games");
    if (finished.empty()) return text;
    std::vector<int> scores;
    double mean = 0, columns[4] = {}, bonuses[4] = {}, quintros = 0, bonusRolls = 0;
    for (const GameReview& g : finished) {
        scores.push_back(g.finalScore);
        mean += g.finalScore;
        for (int c = 1; c <= 3; ++c) columns[c] += g.columnTotal[c], bonuses[c] += g.upperBonus[c];
        quintros += g.quintros;
        bonusRolls += g.bonusRolls;
    }
    double games = static_cast<double>(finished.size());
    std::sort(scores.begin(), scores.end());
    size_t mid = scores.size() / 2;
    double median = scores.size() % 2 ? scores[mid] : (scores[mid - 1] + scores[mid]) / 2.0;
    add(text, "Score: mean %.1f, median %.1f, best %d, worst %d\n", mean / games, median, scores.back(), scores.front());
    add(text, "Column totals, mean: %.1f, %.1f, %.1f\n", columns[1] / games, columns[2] / games, columns[3] / games);
    add(text, "Upper bonus: %.0f%%, %.0f%%, %.0f%% of games\n", 100 * bonuses[1] / games, 100 * bonuses[2] / games,
        100 * bonuses[3] / games);
    add(text, "Quintros per game %.2f, bonus rolls per game %.2f\n", quintros / games, bonusRolls / games);
    std::vector<const GameReview*> all, last;
    for (const GameReview& g : finished) all.push_back(&g);
    last.assign(all.end() - static_cast<long>(std::min<size_t>(10, all.size())), all.end());
    add(text, "Estimated loss per decision: %.2f over the last %zu games, %.2f over all\n", perDecision(last), last.size(),
        perDecision(all));
    if (record.damagedLines > 0) add(text, "Damaged lines skipped in the record: %d\n", record.damagedLines);
    if (!record.setAside.empty()) add(text, "An unreadable record was kept aside as %s.\n", record.setAside.c_str());
    return text;
}
