// Appending the game's events to the player's record, and cutting the file back when it grows long.
#include "files/game_record.h"

#include <string>

#include "core/game_state.h"
#include "files/coach_table.h"
#include "files/record_file.h"
#include "files/record_review.h"
#include "platform/file_system.h"
#include "platform/platform.h"

namespace {

// For the program: the record file whose end this run has checked.
struct GameRecordRecord {
    std::string checkedFile;
};
GameRecordRecord recording;

std::vector<int> diceNumbers(const int16_t* dice) { return {dice[0], dice[1], dice[2], dice[3], dice[4]}; }

// The file's games from the kRecordKeptGames-th last on, when it holds a hundred more.
void keepRecordBounded(const std::string& name, const std::string& bytes) {
    std::vector<size_t> starts;
    for (size_t line = bytes.find('\n'); line != std::string::npos && line + 1 < bytes.size(); line = bytes.find('\n', line + 1)) {
        if (bytes.compare(line + 1, 5, "game ") == 0 || bytes.compare(line + 1, 7, "resume ") == 0) starts.push_back(line + 1);
    }
    if (starts.size() < static_cast<size_t>(kRecordKeptGames + 100)) return;
    std::string kept = bytes.substr(0, bytes.find('\n') + 1);
    kept.append(bytes, starts[starts.size() - kRecordKeptGames]);
    writeFileAtomically(name.c_str(), kept);
}

void append(const RecordEvent& event) {
    if (game.playerName.empty()) return;
    std::string name = recordFileName(game.playerName);
    std::string prefix;
    if (recording.checkedFile != name || event.kind == RecordEvent::newGame) {
        std::string bytes;
        FileStatus read = readWholeFile(name.c_str(), bytes, kRecordMaxBytes);
        if (read == FileStatus::notFound || (read == FileStatus::ok && bytes.empty())) {
            prefix = recordHeader(game.playerName);
        } else if (read == FileStatus::ok) {
            if (bytes.back() != '\n') prefix.push_back('\n');  // a line cut short by a crash stays alone, damaged
            if (event.kind == RecordEvent::newGame) keepRecordBounded(name, bytes);
        }
        recording.checkedFile = name;
    }
    prefix += recordLine(event);
    appendToFile(name.c_str(), prefix);
}

RecordEvent event(RecordEvent::Kind kind, std::vector<int> numbers = {}) {
    RecordEvent e;
    e.kind = kind;
    e.numbers = std::move(numbers);
    return e;
}

std::vector<int> snapshot() {
    std::vector<int> s;
    for (int column = 1; column <= 3; ++column)
        for (int row = 1; row <= 14; ++row) s.push_back(game.scoreCard[row][column]);
    s.push_back(game.bonusPoints);
    s.push_back(game.rollsLeft);
    for (int die = 1; die <= 5; ++die) s.push_back(game.dice[die]);
    s.push_back(game.quintroCount);
    return s;
}

}  // namespace

void recordNewGame() {
    RecordEvent e = event(RecordEvent::newGame);
    platform::Date date = platform::today();
    int seconds = static_cast<int>(platform::secondsSinceMidnight());
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d", date.year, date.month, date.day, seconds / 3600,
                  seconds / 60 % 60);
    e.text = text;
    append(e);
}

void recordThrow(int rollsLeftBefore, const bool (&thrown)[5], const int16_t (&before)[5]) {
    std::vector<int> n = {rollsLeftBefore};
    for (bool t : thrown) n.push_back(t ? 1 : 0);
    for (int v : diceNumbers(before)) n.push_back(v);
    for (int v : diceNumbers(game.dice + 1)) n.push_back(v);
    append(event(RecordEvent::throwDice, n));
}

void recordScore(int row, int column) {
    std::vector<int> n = {row, column, game.scoreCard[row][column], game.rollsLeft};
    for (int v : diceNumbers(game.dice + 1)) n.push_back(v);
    append(event(RecordEvent::score, n));
}

void recordUndo(int row, int column) { append(event(RecordEvent::oops, {row, column})); }
void recordBonusRoll() { append(event(RecordEvent::bonus, {100})); }
namespace {

// The game just ended, reviewed once, its summary appended after its end for the statistics.
void appendReviewSummary() {
    const ColumnTable* table = coachTable();
    std::string bytes;
    Record record;
    if (!table || game.playerName.empty() ||
        readWholeFile(recordFileName(game.playerName).c_str(), bytes, kRecordMaxBytes) != FileStatus::ok ||
        !readRecord(bytes, record) || record.games.empty())
        return;
    const RecordedGame& last = record.games.back();
    if (!last.finished || last.summarised) return;
    append(event(RecordEvent::review, summaryNumbers(summaryOf(reviewGame(*table, last)))));
}

}  // namespace

void recordEnd() {
    append(event(RecordEvent::end, {game.grandTotal}));
    appendReviewSummary();
}
void recordSave() { append(event(RecordEvent::save, snapshot())); }
void recordResume() { append(event(RecordEvent::resume, snapshot())); }

void resetGameRecord() { recording = GameRecordRecord{}; }
