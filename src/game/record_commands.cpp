// The record's commands: the record and the coach's table read, the review or the statistics printed.
#include "game/record_commands.h"

#include <vector>

#include "files/coach_table.h"
#include "files/player_name.h"
#include "files/record_file.h"
#include "files/record_review.h"
#include "platform/file_system.h"

namespace {

int fail(std::string_view program, std::FILE* err, const std::string& line) {
    std::string text(program);
    text += ": ";
    text += line;
    text += '\n';
    std::fwrite(text.data(), 1, text.size(), err);
    std::fflush(err);
    return 1;
}

int print(const std::string& text, std::FILE* out) {
    bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    return std::fflush(out) == 0 && written ? 0 : 1;
}

// The player's record and the coach's table, or the line that says why not.
std::optional<std::string> load(const std::string& player, Record& record, const ColumnTable*& table) {
    std::string name = recordFileName(player);
    std::string bytes;
    FileStatus read = readWholeFile(name.c_str(), bytes, kRecordMaxBytes);
    if (read == FileStatus::notFound) return "no record of " + player + "'s games in this directory (" + name + ")";
    if (read != FileStatus::ok || !readRecord(bytes, record)) return "cannot read the record " + name;
    if (record.player != player) return "the record " + name + " is another player's";
    table = coachTable();
    if (!table) return std::string("the coach's table ") + kCoachTableFile + " is missing or damaged";
    return std::nullopt;
}

std::vector<const RecordedGame*> finishedGames(const Record& record) {
    std::vector<const RecordedGame*> games;
    for (const RecordedGame& g : record.games)
        if (g.finished) games.push_back(&g);
    return games;
}

}  // namespace

int reviewCommand(std::string_view program, int n, std::FILE* out, std::FILE* err) {
    std::string player = readConfiguredName();
    Record record;
    const ColumnTable* table = nullptr;
    if (std::optional<std::string> why = load(player, record, table)) return fail(program, err, *why);
    std::vector<const RecordedGame*> games = finishedGames(record);
    if (games.empty()) return fail(program, err, "no finished game in " + player + "'s record");
    if (n > static_cast<int>(games.size()))
        return fail(program, err, player + "'s record holds " + std::to_string(games.size()) + " finished games, not " +
                                      std::to_string(n));
    const RecordedGame& game = *games[games.size() - static_cast<size_t>(n)];
    return print(reviewText(game, reviewGame(*table, game)), out);
}

int statsCommand(std::string_view program, const std::optional<std::string>& player, std::FILE* out, std::FILE* err) {
    std::string name = player ? *player : readConfiguredName();
    Record record;
    const ColumnTable* table = nullptr;
    if (std::optional<std::string> why = load(name, record, table)) return fail(program, err, *why);
    std::vector<const RecordedGame*> games = finishedGames(record);
    if (games.empty()) return fail(program, err, "no finished game in " + name + "'s record");
    std::vector<GameReview> reviews;
    for (const RecordedGame* g : games) reviews.push_back(statsReview(*table, *g));
    return print(statsText(record, reviews), out);
}
