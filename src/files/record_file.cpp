// The record's lines: words with a checksum, read back into games by following saves and resumes.
#include "files/record_file.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "core/checksum.h"

namespace {

constexpr std::string_view kKinds[] = {"game", "throw", "score", "oops", "bonus", "end", "save", "resume", "review", "aside"};

std::string checksum(std::string_view text) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "%04x", fnv1a(text) & 0xffff);
    return hex;
}

// The next word of `line` from `at` (words are separated by spaces); "" at the end.
std::string_view nextWord(std::string_view line, size_t& at) {
    while (at < line.size() && line[at] == ' ') ++at;
    size_t start = at;
    while (at < line.size() && line[at] != ' ') ++at;
    return line.substr(start, at - start);
}

bool number(std::string_view word, int& value) {
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size();
}

// How many numbers each kind of event has.
size_t fieldsOf(RecordEvent::Kind kind) {
    switch (kind) {
        case RecordEvent::gameStart: case RecordEvent::setAside: return 0;
        case RecordEvent::throwDice: return 1 + 5 + 5 + 5;  // throws left, thrown marks, dice before, after
        case RecordEvent::score: return 3 + 1 + 5;          // row, column, points, throws left, dice
        case RecordEvent::oops: return 2;
        case RecordEvent::bonus: return 1;
        case RecordEvent::end: return 1;
        case RecordEvent::save: case RecordEvent::resume: return std::tuple_size_v<GameSnapshot>;
        case RecordEvent::review: return 4;  // the loss, the decisions, the coach's start, the coach
    }
    return 0;
}

GameSnapshot snapshotOf(const RecordEvent& event) {
    GameSnapshot s{};
    for (size_t i = 0; i < s.size() && i < event.numbers.size(); ++i) s[i] = static_cast<int16_t>(event.numbers[i]);
    return s;
}

int bitsOf(float value) {
    int32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

float floatOf(int bits) {
    auto b = static_cast<int32_t>(bits);
    float value;
    std::memcpy(&value, &b, sizeof value);
    return value;
}

}  // namespace

std::vector<int> summaryNumbers(const ReviewSummary& summary) {
    return {bitsOf(summary.totalLoss), summary.decisions, bitsOf(summary.coachStart), summary.coach};
}

ReviewSummary summaryOf(const RecordEvent& event) {
    ReviewSummary s;
    s.totalLoss = floatOf(event.numbers[0]);
    s.decisions = event.numbers[1];
    s.coachStart = floatOf(event.numbers[2]);
    if (event.numbers.size() > 3) s.coach = event.numbers[3];
    return s;
}

GameSnapshot emptySnapshot() {
    GameSnapshot s{};
    for (int i = 0; i < 42; ++i) s[i] = -1;
    s[43] = 3;  // throws left
    return s;
}

std::string recordFileName(const std::string& player, int probe) {
    char name[16];
    std::snprintf(name, sizeof name, "R%07X.REC", (fnv1a(player) + static_cast<uint32_t>(probe)) & 0xfffffff);
    return name;
}

bool isRecordFileName(std::string_view name) {
    if (name.size() != 12 || name[0] != 'R' || name.substr(8) != ".REC") return false;
    for (char c : name.substr(1, 7))
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
    return true;
}

std::string recordHeader(const std::string& player) {
    std::string header = "VOR record ";
    header += std::to_string(kRecordVersion);
    header += ' ';
    header += player;
    header += '\n';
    return header;
}

std::string recordLine(const RecordEvent& event) {
    std::string text(kKinds[event.kind]);
    if (!event.text.empty()) {
        text += ' ';
        text += event.text;
    }
    for (int n : event.numbers) {
        text += ' ';
        text += std::to_string(n);
    }
    std::string sum = checksum(text);
    text += " *";
    text += sum;
    text += '\n';
    return text;
}

bool readRecordLine(std::string_view line, RecordEvent& event) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // a copy with CR LF line ends
    size_t star = line.rfind(" *");
    if (star == std::string_view::npos || line.substr(star + 2) != checksum(line.substr(0, star))) return false;
    std::string_view text = line.substr(0, star);
    size_t at = 0;
    std::string_view word = nextWord(text, at);
    size_t kind = 0;
    while (kind < std::size(kKinds) && kKinds[kind] != word) ++kind;
    if (kind == std::size(kKinds)) return false;
    event = RecordEvent{};
    event.kind = static_cast<RecordEvent::Kind>(kind);
    if (event.kind == RecordEvent::gameStart || event.kind == RecordEvent::setAside) {
        event.text = nextWord(text, at);
        return !event.text.empty() && nextWord(text, at).empty();
    }
    size_t fields = fieldsOf(event.kind);
    event.numbers.reserve(fields);
    for (word = nextWord(text, at); !word.empty(); word = nextWord(text, at)) {
        int value;
        if (event.numbers.size() == fields || !number(word, value)) return false;
        event.numbers.push_back(value);
    }
    bool olderReview = event.kind == RecordEvent::review && event.numbers.size() == fields - 1;  // version 2's
    return event.numbers.size() == fields || olderReview;
}

namespace {

// The game a resume goes on with: the one whose last event was the save of this very state.
size_t savedGameOf(const Record& record, const GameSnapshot& state) {
    for (size_t g = record.games.size(); g-- > 0;) {
        const RecordedGame& game = record.games[g];
        if (!game.finished && !game.events.empty() && game.events.back().kind == RecordEvent::save &&
            snapshotOf(game.events.back()) == state)
            return g;
    }
    return SIZE_MAX;
}

void startGame(Record& record, size_t offset, const GameSnapshot& first) {
    record.games.push_back(RecordedGame{});
    record.games.back().first = first;
    record.games.back().firstAt = offset;
    record.open = record.games.size() - 1;
}

}  // namespace

bool readRecordHeader(std::string_view bytes, Record& record) {
    constexpr std::string_view kStart = "VOR record ";
    size_t end = bytes.find('\n');
    if (end == std::string_view::npos || bytes.substr(0, kStart.size()) != kStart || end < kStart.size() + 2) return false;
    char version = bytes[kStart.size()];
    if (version < '1' || version > '0' + kRecordVersion || bytes[kStart.size() + 1] != ' ') return false;
    record = Record{};
    record.version = version - '0';
    record.headerLength = end + 1;
    std::string_view player = bytes.substr(kStart.size() + 2, end - kStart.size() - 2);
    if (!player.empty() && player.back() == '\r') player.remove_suffix(1);
    record.player = std::string(player);
    return true;
}

void addRecordLine(Record& record, std::string_view line, size_t offset) {
    if (line.empty() || line == "\r") return;
    RecordEvent event;
    if (!readRecordLine(line, event)) {
        ++record.damagedLines;
        return;
    }
    size_t next = offset + line.size() + 1;
    switch (event.kind) {
        case RecordEvent::gameStart:
            startGame(record, offset, emptySnapshot());
            record.games.back().started = event.text;
            return;
        case RecordEvent::resume: {
            GameSnapshot state = snapshotOf(event);
            record.open = savedGameOf(record, state);
            if (record.open == SIZE_MAX) {
                startGame(record, offset, state);
                record.games.back().fromStart = false;
            }
            return;
        }
        case RecordEvent::setAside:
            record.setAside = event.text;
            return;
        case RecordEvent::review:  // it sums up the game just ended, once
            if (record.open != SIZE_MAX && record.games[record.open].finished && !record.games[record.open].summarised) {
                RecordedGame& game = record.games[record.open];
                game.summarised = true;
                game.summary = summaryOf(event);
                game.reviewAt = offset;
                game.reviewLength = line.size() + 1;
            }
            return;
        default:
            break;
    }
    if (record.open == SIZE_MAX || record.games[record.open].finished) return;  // an event of no game in the record
    RecordedGame& game = record.games[record.open];
    if (event.kind == RecordEvent::end) {
        game.finished = true;
        game.finalScore = event.numbers[0];
        game.endAt = next;
    }
    game.events.push_back(std::move(event));
}

bool readRecord(std::string_view bytes, Record& record) {
    if (!readRecordHeader(bytes, record)) return false;
    for (size_t at = record.headerLength; at < bytes.size();) {
        size_t next = bytes.find('\n', at);
        if (next == std::string_view::npos) next = bytes.size();
        addRecordLine(record, bytes.substr(at, next - at), at);
        at = next + 1;
    }
    return true;
}
