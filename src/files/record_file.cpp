// The record's lines: words with a checksum, read back into games by following saves and resumes.
#include "files/record_file.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "core/checksum.h"

namespace {

constexpr std::string_view kKinds[] = {"game", "throw", "score", "oops", "bonus", "end", "save", "resume", "review"};

std::string checksum(std::string_view text) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "%04x", fnv1a(text) & 0xffff);
    return hex;
}

std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    size_t at = 0;
    while (at < line.size()) {
        size_t end = line.find(' ', at);
        if (end == std::string_view::npos) end = line.size();
        if (end > at) out.push_back(line.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

bool number(std::string_view word, int& value) {
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size();
}

// How many numbers each kind of event has.
size_t fieldsOf(RecordEvent::Kind kind) {
    switch (kind) {
        case RecordEvent::newGame: return 0;
        case RecordEvent::throwDice: return 1 + 5 + 5 + 5;  // throws left, thrown marks, dice before, after
        case RecordEvent::score: return 3 + 1 + 5;          // row, column, points, throws left, dice
        case RecordEvent::oops: return 2;
        case RecordEvent::bonus: return 1;
        case RecordEvent::end: return 1;
        case RecordEvent::save: case RecordEvent::resume: return std::tuple_size_v<GameSnapshot>;
        case RecordEvent::review: return 3;  // the loss, the decisions, the coach's start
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
    return {bitsOf(summary.totalLoss), summary.decisions, bitsOf(summary.coachStart)};
}

ReviewSummary summaryOf(const RecordEvent& event) {
    ReviewSummary s;
    s.totalLoss = floatOf(event.numbers[0]);
    s.decisions = event.numbers[1];
    s.coachStart = floatOf(event.numbers[2]);
    return s;
}

GameSnapshot emptySnapshot() {
    GameSnapshot s{};
    for (int i = 0; i < 42; ++i) s[i] = -1;
    s[43] = 3;  // throws left
    return s;
}

std::string recordFileName(const std::string& player) {
    char name[16];
    std::snprintf(name, sizeof name, "R%07X.REC", fnv1a(player) & 0xfffffff);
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
    size_t star = line.rfind(" *");
    if (star == std::string_view::npos || line.substr(star + 2) != checksum(line.substr(0, star))) return false;
    std::vector<std::string_view> w = words(line.substr(0, star));
    if (w.empty()) return false;
    event = RecordEvent{};
    size_t kind = 0;
    while (kind < std::size(kKinds) && kKinds[kind] != w[0]) ++kind;
    if (kind == std::size(kKinds)) return false;
    event.kind = static_cast<RecordEvent::Kind>(kind);
    size_t first = 1;
    if (event.kind == RecordEvent::newGame) {
        if (w.size() != 2) return false;
        event.text = w[1];
        return true;
    }
    if (w.size() - first != fieldsOf(event.kind)) return false;
    for (size_t i = first; i < w.size(); ++i) {
        int value;
        if (!number(w[i], value)) return false;
        event.numbers.push_back(value);
    }
    return true;
}

bool readRecord(std::string_view bytes, Record& record) {
    std::string header = recordHeader("");
    header.pop_back();
    std::string older = "VOR record 1 ";  // the same lines, without review lines of its own
    size_t end = bytes.find('\n');
    if ((bytes.substr(0, header.size()) != header && bytes.substr(0, older.size()) != older) ||
        end == std::string_view::npos)
        return false;
    record = Record{};
    record.player = std::string(bytes.substr(header.size(), end - header.size()));
    size_t open = SIZE_MAX;  // the game the next events belong to
    for (size_t at = end + 1; at < bytes.size();) {
        size_t next = bytes.find('\n', at);
        std::string_view line = bytes.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at);
        at = next == std::string_view::npos ? bytes.size() : next + 1;
        if (line.empty()) continue;
        RecordEvent event;
        if (!readRecordLine(line, event)) {
            ++record.damagedLines;
            continue;
        }
        if (event.kind == RecordEvent::newGame) {
            record.games.push_back(RecordedGame{});
            record.games.back().started = event.text;
            record.games.back().first = emptySnapshot();
            open = record.games.size() - 1;
            continue;
        }
        if (event.kind == RecordEvent::resume) {
            // The game whose last event was the save of this very state goes on; any other starts here.
            GameSnapshot state = snapshotOf(event);
            open = SIZE_MAX;
            for (size_t g = record.games.size(); g-- > 0 && open == SIZE_MAX;) {
                const RecordedGame& game = record.games[g];
                if (!game.finished && !game.events.empty() && game.events.back().kind == RecordEvent::save &&
                    snapshotOf(game.events.back()) == state)
                    open = g;
            }
            if (open == SIZE_MAX) {
                record.games.push_back(RecordedGame{});
                record.games.back().fromStart = false;
                record.games.back().first = state;
                open = record.games.size() - 1;
            }
            continue;
        }
        if (event.kind == RecordEvent::review) {  // it sums up the game just ended, once
            if (open != SIZE_MAX && record.games[open].finished && !record.games[open].summarised) {
                record.games[open].summarised = true;
                record.games[open].summary = summaryOf(event);
            }
            continue;
        }
        if (open == SIZE_MAX || record.games[open].finished) continue;  // an event of no game in the record
        RecordedGame& game = record.games[open];
        if (event.kind == RecordEvent::end) {
            game.finished = true;
            game.finalScore = event.numbers[0];
        }
        game.events.push_back(event);
    }
    return true;
}
