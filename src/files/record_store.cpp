// The record store: the player's file looked up and read once, events appended to the file and to the
// record in memory alike, summaries made once and written back, the file cut back when it grows long.
#include "files/record_store.h"

#include <algorithm>
#include <cstdio>

#include "core/game_state.h"
#include "files/coach_table.h"
#include "platform/file_system.h"

namespace {

constexpr int kSetAsideNames = 99;  // R1234567.B01 .. .B99

// For the program: the record in hand. A finished game keeps its figures, not its events (they are
// read again from the file when a full review needs them), so a long record costs little memory.
struct RecordStoreRecord {
    bool open = false;
    std::string player;            // whose record is in hand (CP437)
    std::string file;              // its file, or the name its first event will give it
    RecordLook look = RecordLook::none;
    Record record;
    std::vector<GameReview> figures;  // [game]: a finished game's card and summary
    bool freshLine = false;        // the next append starts on a new line: the file's end may not be one
    int coach = 0;                 // coachIdentity of the table, once asked
    std::optional<ReviewedGame> last;  // the full review of the game that ended in this run
    size_t lastIndex = SIZE_MAX;
};
RecordStoreRecord store;

RecordEvent eventOf(RecordEvent::Kind kind, std::vector<int> numbers, std::string text = "") {
    RecordEvent e;
    e.kind = kind;
    e.numbers = std::move(numbers);
    e.text = std::move(text);
    return e;
}

// A finished game's figures taken and its events let go.
void condense(size_t g) {
    RecordedGame& game = store.record.games[g];
    if (store.figures.size() < store.record.games.size()) store.figures.resize(store.record.games.size());
    if (!game.finished || game.events.empty()) return;
    store.figures[g] = cardFigures(game);
    std::vector<RecordEvent>().swap(game.events);
}

// The record of the file's bytes, each game condensed as it ends; false when it is not a record's.
bool load(std::string_view bytes) {
    Record& record = store.record;
    store.figures.clear();
    if (!readRecordHeader(bytes, record)) return false;
    for (size_t at = record.headerLength; at < bytes.size();) {
        size_t next = std::min(bytes.find('\n', at), bytes.size());
        addRecordLine(record, bytes.substr(at, next - at), at);
        if (record.open != SIZE_MAX && record.games[record.open].finished) condense(record.open);
        at = next + 1;
    }
    store.figures.resize(record.games.size());
    for (size_t g = 0; g < record.games.size(); ++g) {  // the summaries came after the ends
        store.figures[g].totalLoss = record.games[g].summary.totalLoss;
        store.figures[g].decisionCount = record.games[g].summary.decisions;
        store.figures[g].coachStart = record.games[g].summary.coachStart;
    }
    store.freshLine = !bytes.empty() && bytes.back() != '\n';
    return true;
}

// Reads `name`: whether it is `player`'s record (then in hand), another's, missing or unreadable.
enum class Probe { mine, another, free, unreadable };
Probe probe(const std::string& name, const std::string& player) {
    std::string bytes;
    FileStatus read = readWholeFile(name.c_str(), bytes, kRecordMaxBytes);
    if (read == FileStatus::notFound || (read == FileStatus::ok && bytes.empty())) return Probe::free;
    Record header;
    if (read != FileStatus::ok || !readRecordHeader(bytes, header)) return Probe::unreadable;
    if (header.player != player) return Probe::another;
    return load(bytes) ? Probe::mine : Probe::unreadable;
}

void lookUp(const std::string& player) {
    store = RecordStoreRecord{};
    store.open = true;
    store.player = player;
    for (int k = 0; k < kRecordNameProbes; ++k) {
        std::string name = recordFileName(player, k);
        Probe found = probe(name, player);
        if (found == Probe::mine) {
            store.file = name;
            store.look = RecordLook::found;
            return;
        }
        if (store.file.empty() && (found == Probe::free || found == Probe::unreadable)) {
            store.file = name;
            store.look = found == Probe::free ? RecordLook::none : RecordLook::unreadable;
        }
    }
    store.record = Record{};
    store.record.player = player;
}

// The unreadable file renamed out of the way, kept; "" when every name for it is taken.
std::string setAside() {
    for (int n = 1; n <= kSetAsideNames; ++n) {
        char suffix[8];
        std::snprintf(suffix, sizeof suffix, ".B%02d", n);
        std::string aside = store.file.substr(0, store.file.size() - 4) + suffix;
        if (renameFile(store.file.c_str(), aside.c_str()) == FileStatus::ok) return aside;
    }
    return "";
}

// The file's bytes read again and read whole (every game with its events); false when they are not
// the record in hand any more.
bool readAgain(std::string& bytes, Record& full) {
    return store.look == RecordLook::found &&
           readWholeFile(store.file.c_str(), bytes, kRecordMaxBytes) == FileStatus::ok && readRecord(bytes, full) &&
           full.player == store.player;
}

// Before a new game: a file of kRecordKeptGames + 100 finished games keeps its last kRecordKeptGames.
void keepBounded() {
    if (finishedGameCount() < kRecordKeptGames + 100) return;
    std::string bytes;
    Record full;
    if (!readAgain(bytes, full)) return;
    std::vector<size_t> starts;
    for (const RecordedGame& g : full.games)
        if (g.finished) starts.push_back(g.firstAt);
    if (starts.size() < static_cast<size_t>(kRecordKeptGames)) return;
    std::string kept = recordHeader(store.player) + bytes.substr(starts[starts.size() - kRecordKeptGames]);
    if (writeFileAtomically(store.file.c_str(), kept) == FileStatus::ok) load(kept);
}

bool currentSummary(const RecordedGame& game) { return game.summarised && game.summary.coach == store.coach; }

// The file with a summary line after the end of each game in `summaries`, any older one of it taken
// out, and the header of this version.
std::string withSummaries(const std::string& bytes, const Record& full, const std::vector<std::pair<size_t, ReviewSummary>>& summaries) {
    struct Edit {
        size_t at, remove;
        std::string insert;
    };
    std::vector<Edit> edits = {{0, full.headerLength, recordHeader(store.player)}};
    for (const auto& [g, summary] : summaries) {
        const RecordedGame& game = full.games[g];
        if (game.reviewLength > 0) edits.push_back({game.reviewAt, game.reviewLength, ""});
        edits.push_back({game.endAt, 0, recordLine(eventOf(RecordEvent::review, summaryNumbers(summary)))});
    }
    // At one place an insertion goes before a removal: a new summary in place of the old one.
    std::stable_sort(edits.begin(), edits.end(),
                     [](const Edit& a, const Edit& b) { return a.at != b.at ? a.at < b.at : a.remove < b.remove; });
    std::string out;
    size_t at = 0;
    for (const Edit& e : edits) {
        if (e.at < at) continue;
        out.append(bytes, at, e.at - at);
        out += e.insert;
        at = e.at + e.remove;
    }
    out.append(bytes, std::min(at, bytes.size()));
    return out;
}

}  // namespace

RecordLook openRecord(const std::string& player) {
    if (!store.open || store.player != player) lookUp(player);
    return store.look;
}

RecordLook openRecordAfresh(const std::string& player) {
    lookUp(player);
    return store.look;
}

const std::string& recordFile() { return store.file; }
const Record& storedRecord() { return store.record; }

int finishedGameCount() {
    int n = 0;
    for (const RecordedGame& g : store.record.games) n += g.finished;
    return n;
}

void appendRecordEvent(const RecordEvent& event) {
    if (game.playerName.empty()) return;
    openRecord(game.playerName);
    if (event.kind == RecordEvent::gameStart) keepBounded();
    std::string prefix;
    if (store.look == RecordLook::unreadable) {
        std::string aside = setAside();
        if (aside.empty()) return;
        store.look = RecordLook::none;
        prefix = recordHeader(store.player) + recordLine(eventOf(RecordEvent::setAside, {}, aside));
    } else if (store.look == RecordLook::none) {
        prefix = recordHeader(store.player);
    } else if (store.freshLine) {
        prefix = "\n";  // a line cut short by a crash or a failed append stays alone, damaged
    }
    std::string line = recordLine(event);
    if (appendToFile(store.file.c_str(), prefix + line) != FileStatus::ok) {
        // Cut short, perhaps: the next event starts on a new line; a file just begun is looked at again.
        store.freshLine = true;
        if (store.look != RecordLook::found) store.open = false;
        return;
    }
    store.freshLine = false;
    if (store.look != RecordLook::found) {
        std::string begun = prefix + line;
        load(begun);
        store.look = RecordLook::found;
        return;
    }
    addRecordLine(store.record, std::string_view(line).substr(0, line.size() - 1), 0);
    store.figures.resize(store.record.games.size());
}

void endRecordedGame(int finalScore) {
    appendRecordEvent(eventOf(RecordEvent::end, {finalScore}));
    Record& record = store.record;
    if (store.look != RecordLook::found || record.open == SIZE_MAX || !record.games[record.open].finished) return;
    size_t g = record.open;
    const ColumnTable* table = coachTable();
    if (table && !record.games[g].summarised && !record.games[g].events.empty()) {
        if (store.coach == 0) store.coach = coachIdentity(*table);
        store.last = ReviewedGame{record.games[g], reviewGame(*table, record.games[g])};
        store.lastIndex = g;
        appendRecordEvent(eventOf(RecordEvent::review, summaryNumbers(summaryOf(store.last->review, store.coach))));
    }
    condense(g);
}

std::vector<GameReview> finishedGameFigures(bool writeBack, int reviews) {
    const ColumnTable* table = coachTable();
    if (table && store.coach == 0) store.coach = coachIdentity(*table);
    bool stale = false;
    for (const RecordedGame& g : store.record.games) stale |= g.finished && !currentSummary(g);
    std::string bytes;
    Record full;
    if (table && stale && reviews != 0 && readAgain(bytes, full)) {
        std::vector<size_t> due;  // the games without a summary first, then those of another coach
        for (bool missing : {true, false})
            for (size_t g = 0; g < full.games.size(); ++g)
                if (full.games[g].finished && !currentSummary(full.games[g]) && full.games[g].summarised != missing)
                    due.push_back(g);
        if (reviews >= 0 && due.size() > static_cast<size_t>(reviews)) due.resize(static_cast<size_t>(reviews));
        std::vector<std::pair<size_t, ReviewSummary>> summaries;
        for (size_t g : due) summaries.push_back({g, summaryOf(reviewGame(*table, full.games[g]), store.coach)});
        std::string summarised = withSummaries(bytes, full, summaries);
        if (writeBack) writeFileAtomically(store.file.c_str(), summarised);  // else (or failing) summed up again next time
        load(summarised);
    }
    std::vector<GameReview> figures;
    for (size_t g = 0; g < store.record.games.size(); ++g)
        if (store.record.games[g].finished) figures.push_back(store.figures[g]);
    return figures;
}

std::optional<ReviewedGame> reviewFinishedGame(int nthLast) {
    std::vector<size_t> finished;
    for (size_t g = 0; g < store.record.games.size(); ++g)
        if (store.record.games[g].finished) finished.push_back(g);
    if (nthLast < 1 || static_cast<size_t>(nthLast) > finished.size()) return std::nullopt;
    size_t g = finished[finished.size() - static_cast<size_t>(nthLast)];
    if (g == store.lastIndex && store.last) return store.last;
    const ColumnTable* table = coachTable();
    std::string bytes;
    Record full;
    if (!table || !readAgain(bytes, full) || g >= full.games.size() || !full.games[g].finished) return std::nullopt;
    return ReviewedGame{full.games[g], reviewGame(*table, full.games[g])};
}

void resetRecordStore() { store = RecordStoreRecord{}; }
