// The texts of the review and the statistics, in blocks and in plain lines for a terminal or a pipe.
#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "files/record_review.h"
#include "platform/glyphs.h"
#include "platform/utf8.h"

namespace {

constexpr int kCostliest = 3;
constexpr size_t kPanelWidth = 40;  // the board's message panel
constexpr size_t kWidth = 78;  // the widest line: an 80-column terminal, with room

constexpr const char* kCoachLabel = "coach: ";
constexpr const char* kBonusNote = "then five of a kind: a bonus roll, 100 points";

std::string formatted(const char* format, ...) {
    char line[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    return line;
}

std::string diceText(const int16_t (&dice)[5]) {
    std::string text;
    for (int i = 0; i < 5; ++i) {
        if (i > 0) text += ' ';
        text += std::to_string(dice[i]);
    }
    return text;
}

// "1, 3 and 4"
std::string listed(const std::vector<int>& numbers) {
    std::string text;
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) text += i + 1 == numbers.size() ? " and " : ", ";
        text += std::to_string(numbers[i]);
    }
    return text;
}

// "keep 3 4 5 6, throw die 2" (the kept faces and the thrown dice, both in die order); "score Sixes,
// column 3, for 18"; a zero said as one.
std::string choiceText(const ReviewChoice& c, const int16_t (&dice)[5]) {
    if (c.score) {
        std::string text = "score " + boxName(c.row, c.column) + ", for " + std::to_string(c.points);
        return c.points == 0 ? text + " (a zero)" : text;
    }
    std::vector<int> thrown;
    std::string kept;
    for (int i = 0; i < 5; ++i) {
        if (c.rethrow[i]) {
            thrown.push_back(i + 1);
        } else {
            if (!kept.empty()) kept += ' ';
            kept += std::to_string(dice[i]);
        }
    }
    if (kept.empty()) return "throw all five dice again";
    return "keep " + kept + ", throw " + (thrown.size() == 1 ? "die " : "dice ") + listed(thrown);
}

std::string throwsLeft(int n) { return n == 0 ? "no throw left" : n == 1 ? "1 throw left" : std::to_string(n) + " throws left"; }

std::string turnText(const ReviewedDecision& d) { return "Turn " + std::to_string(d.turn); }

bool coachDiffers(const ReviewedDecision& d) { return d.coached && !d.coach.sameAs(d.player); }

// The row of a decision, and under it the coach's choice where it is another.
std::string decisionRows(const ReviewedDecision& d) {
    std::string rows = formatted("%4d  %s  %4d  %-48s %6.1f\n", d.turn, diceText(d.dice).c_str(), d.rollsLeft,
                                 choiceText(d.player, d.dice).c_str(), static_cast<double>(d.loss));
    if (coachDiffers(d)) rows += formatted("%23s%s%s\n", "", kCoachLabel, choiceText(d.coach, d.dice).c_str());
    if (d.bonusAfter) rows += formatted("%23s%s\n", "", kBonusNote);
    return rows;
}

// `text` in lines of at most `width` columns, the first indented by `first`, the others by `indent`.
std::string wrapped(const std::string& text, const std::string& first, const std::string& indent, size_t width = kWidth) {
    std::string out, line = first;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find(' ', at);
        if (end == std::string::npos) end = text.size();
        std::string word = text.substr(at, end - at);
        if (line.size() > indent.size() && line.size() + 1 + word.size() > width) {
            out += line + "\n";
            line = indent;
        }
        if (line.size() > indent.size() && line != first) line += ' ';
        line += word;
        at = end + 1;
    }
    return out + line + "\n";
}

const char* const kTimesIn10[] = {"never", "1 in 10", "2 in 10", "3 in 10", "4 in 10", "5 in 10",
                                   "6 in 10", "7 in 10", "8 in 10", "9 in 10", "always"};

// The coach's reason in words, after "which": "" when it gives none.
std::string reasonText(const ReviewedDecision& d) {
    const DecisionReason& r = d.reason;
    switch (r.kind) {
        case DecisionReason::Kind::savesBox:
            return "keeps " + boxName(r.row, r.column) + " open" +
                   (d.player.score && d.player.points == 0 ? " rather than a zero there" : "");
        case DecisionReason::Kind::keepsBonus:
            return "keeps column " + std::to_string(r.column) + "'s upper bonus within reach";
        case DecisionReason::Kind::keepsBonusRolls:
            return "keeps the bonus rolls possible (a zero in a Quintro box ends them)";
        case DecisionReason::Kind::scoresMore: {  // the points as they count, times the column
            std::string more = "counts " + std::to_string(d.coach.points * d.coach.column) + " now";
            if (!d.player.score) return more;
            return more + " against " + std::to_string(d.player.points * d.player.column);
        }
        case DecisionReason::Kind::aimsAt:
            return "aims at " + boxName(r.row, r.column) + " (its turn ends there " +
                   kTimesIn10[std::clamp(static_cast<int>(std::lround(r.chance * 10)), 0, 10)] + ")";
        case DecisionReason::Kind::none: break;
    }
    return "";
}

// One of the costliest decisions: what was chosen, what the coach would have done, and why.
std::string explained(const ReviewedDecision& d) {
    std::string text = turnText(d) + ", dice " + diceText(d.dice) + ", " + throwsLeft(d.rollsLeft) +
                       ": you chose to " + choiceText(d.player, d.dice) + "; the coach would " +
                       choiceText(d.coach, d.dice);
    if (std::string why = reasonText(d); !why.empty()) text += ", which " + why;
    return text + formatted(". Its expected final score: %.1f against %.1f (a loss of %.1f).",
                            static_cast<double>(d.coachValue), static_cast<double>(d.playerValue),
                            static_cast<double>(d.loss));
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

Report reviewReport(const RecordedGame& game, const GameReview& review) {
    using Kind = ReportBlock::Kind;
    Report report;
    auto put = [&report](Kind kind, std::string text = "") { report.push_back({kind, std::move(text), nullptr}); };
    put(Kind::title, formatted("Game %s%s: %d%s", game.fromStart ? "of " : "taken up from a saved game",
                               game.fromStart ? game.started.c_str() : " (its start is not in the record)",
                               review.finalScore, game.finished ? "" : " so far"));
    put(Kind::gap);
    for (const ReviewedDecision& d : review.decisions) report.push_back({Kind::decision, "", &d});
    size_t n = review.decisions.size();
    double total = static_cast<double>(review.totalLoss);
    put(Kind::gap);
    put(Kind::line, formatted("Estimated loss: %.1f points over %zu decision%s, %.2f per decision.", total, n,
                              n == 1 ? "" : "s", n ? total / static_cast<double>(n) : 0.0));
    std::vector<const ReviewedDecision*> costly;
    for (const ReviewedDecision& d : review.decisions)
        if (d.loss > 0) costly.push_back(&d);
    std::stable_sort(costly.begin(), costly.end(), [](auto* a, auto* b) { return a->loss > b->loss; });
    if (costly.size() > kCostliest) costly.resize(kCostliest);
    if (costly.empty()) {
        put(Kind::line, "No decision lost points by the coach's estimate.");
    } else {
        put(Kind::line, costly.size() == 1 ? "The costliest decision:"
                                           : "The " + std::to_string(costly.size()) + " costliest decisions:");
        for (const ReviewedDecision* d : costly) put(Kind::item, explained(*d));
    }
    put(Kind::gap);
    put(Kind::line, formatted("Final score %d; the coach's expected score %s: %.0f.", review.finalScore,
                              game.fromStart ? "from the first turn" : "from where the record takes the game up",
                              static_cast<double>(review.coachStart)));
    put(Kind::line, "Each loss is the coach's estimate: its expected final score after its own choice less that "
                    "after yours, by the values it plays by.");
    return report;
}

DecisionWords decisionWords(const ReviewedDecision& d) {
    DecisionWords words;
    words.turn = turnText(d);
    words.dice = diceText(d.dice);
    words.left = throwsLeft(d.rollsLeft);
    words.loss = formatted("loss %.1f", static_cast<double>(d.loss));
    words.you = "you: " + choiceText(d.player, d.dice);
    if (coachDiffers(d)) words.coach = kCoachLabel + choiceText(d.coach, d.dice);
    if (d.bonusAfter) words.note = kBonusNote;
    return words;
}

std::string reportText(const Report& report) {
    using Kind = ReportBlock::Kind;
    std::string text;
    for (size_t i = 0; i < report.size(); ++i) {
        const ReportBlock& block = report[i];
        switch (block.kind) {
            case Kind::title:
            case Kind::line: text += wrapped(block.text, "", ""); break;
            case Kind::item: text += wrapped(block.text, "  ", "    "); break;
            case Kind::gap: text += '\n'; break;
            case Kind::decision:
                if (i == 0 || report[i - 1].kind != Kind::decision)
                    text += formatted("turn  dice       left  %-48s %6s\n", "your choice, under it the coach's if other", "loss");
                text += decisionRows(*block.decision);
                break;
        }
    }
    return text;
}

std::string reviewText(const RecordedGame& game, const GameReview& review) { return reportText(reviewReport(game, review)); }

std::vector<std::string> replayPanel(const ReviewedDecision& d, size_t index, size_t count, bool coachShown) {
    std::string n = std::to_string(index + 1) + " of " + std::to_string(count);
    std::string first = turnText(d) + (coachShown ? ", " + n + ": the coach's choice" : ", decision " + n);
    char loss[32];
    std::snprintf(loss, sizeof loss, "%.1f.", static_cast<double>(d.loss));
    auto other = [&](const std::string& lossWords) {
        if (!d.coached) return std::string("The coach has no advice here.");
        if (d.coach.sameAs(d.player)) return "The coach agrees. " + lossWords + loss;
        if (coachShown) return "You: " + choiceText(d.player, d.dice) + ". " + lossWords + loss;
        return "The coach: " + choiceText(d.coach, d.dice) + ". " + lossWords + loss;
    };
    std::string rest = wrapped(other("Estimated loss "), "", "", kPanelWidth);
    if (std::count(rest.begin(), rest.end(), '\n') > 2) rest = wrapped(other("Loss "), "", "", kPanelWidth);
    std::vector<std::string> lines = {first};
    for (size_t at = 0; at < rest.size() && lines.size() < 3;) {
        size_t end = rest.find('\n', at);
        lines.push_back(rest.substr(at, end - at));
        at = end + 1;
    }
    lines.resize(3);
    return lines;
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

Report statsReport(const Record& record, const std::vector<GameReview>& finished) {
    using Kind = ReportBlock::Kind;
    Report report;
    auto put = [&report](std::string text, Kind kind = Kind::line) { report.push_back({kind, std::move(text), nullptr}); };
    put(formatted("%s: %zu %s finished", record.player.c_str(), finished.size(), finished.size() == 1 ? "game" : "games"),
        Kind::title);
    if (finished.empty()) return report;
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
    put(formatted("Score: mean %.1f, median %.1f, best %d, worst %d", mean / games, median, scores.back(), scores.front()));
    put(formatted("Column totals, mean: %.1f, %.1f, %.1f", columns[1] / games, columns[2] / games, columns[3] / games));
    put(formatted("Upper bonus: %.0f%%, %.0f%%, %.0f%% of games", 100 * bonuses[1] / games, 100 * bonuses[2] / games,
                  100 * bonuses[3] / games));
    put(formatted("Quintros per game %.2f, bonus rolls per game %.2f", quintros / games, bonusRolls / games));
    std::vector<const GameReview*> all, last;
    for (const GameReview& g : finished) all.push_back(&g);
    last.assign(all.end() - static_cast<long>(std::min<size_t>(10, all.size())), all.end());
    std::string lastGames = last.size() == 1 ? "the last game" : "the last " + std::to_string(last.size()) + " games";
    put(formatted("Estimated loss per decision: %.2f over %s, %.2f over all", perDecision(last), lastGames.c_str(),
                  perDecision(all)));
    if (record.damagedLines > 0) put(formatted("Damaged lines skipped in the record: %d", record.damagedLines));
    if (!record.setAside.empty()) put(formatted("An unreadable record was kept aside as %s.", record.setAside.c_str()));
    return report;
}

std::string statsText(const Record& record, const std::vector<GameReview>& finished) {
    return reportText(statsReport(record, finished));
}
