// The player's record file: its name, its lines and its games. One text file per player in the game
// directory (docs/RECORD.md describes the format): a header line, then one line per event of a game.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

constexpr int kRecordVersion = 3;  // 2 adds the review line, 3 its coach; versions 1 and 2 are still read
constexpr int kRecordKeptGames = 1000;   // the file is cut back to these when it holds 100 more
constexpr size_t kRecordMaxBytes = 16 << 20;

// The record file of a player: "R" and seven hex digits of the name, ".REC". Names that share the
// digits take the next names in turn (`probe` 1, 2, ...), each file naming its player in its header.
std::string recordFileName(const std::string& player, int probe = 0);
constexpr int kRecordNameProbes = 8;
// Whether `name` has the form of a record file's name.
bool isRecordFileName(std::string_view name);

// The state of a game in a save or resume line: the 42 boxes (column by column), the bonus points,
// the throws left, the five dice and the Quintro count.
using GameSnapshot = std::array<int16_t, 42 + 1 + 1 + 5 + 1>;
// A new game's: every box empty, three throws, no dice.
GameSnapshot emptySnapshot();

struct RecordEvent {
    enum Kind : uint8_t { gameStart, throwDice, score, oops, bonus, end, save, resume, review, setAside };
    Kind kind = gameStart;
    std::vector<int> numbers;  // the event's fields, as in docs/RECORD.md
    std::string text;          // a new game's date and time; the name of a record set aside
};

// One line for `event`: its words, a checksum, and a line feed.
std::string recordLine(const RecordEvent& event);
std::string recordHeader(const std::string& player);
// The event of one line (without its line feed, a CR before it allowed); false when the line is damaged.
bool readRecordLine(std::string_view line, RecordEvent& event);

// What the coach's review of a finished game sums up, stored after its end so that the statistics need
// not review it again.
struct ReviewSummary {
    float totalLoss = 0;
    int decisions = 0;
    float coachStart = 0;
    int coach = 0;  // which coach reviewed it (record_store.h), 0 in a line of version 2
};
// The numbers of a review line, and back: the floats as their bits, so they read back exactly.
std::vector<int> summaryNumbers(const ReviewSummary& summary);
ReviewSummary summaryOf(const RecordEvent& event);

struct RecordedGame {
    std::string started;             // the date and time of its start, or "" from a resume
    bool fromStart = true;           // false: recorded from a resume whose start is not in the record
    bool finished = false;
    int finalScore = 0;
    bool summarised = false;         // a review line followed its end
    ReviewSummary summary;
    GameSnapshot first{};            // where it was taken up (all empty from the start)
    std::vector<RecordEvent> events; // throws, scores, oops, bonus rolls, in order
    size_t firstAt = 0;              // where in the file its first line starts
    size_t endAt = 0;                // where the line after its end starts
    size_t reviewAt = 0, reviewLength = 0;  // its review line, line feed included (length 0: none)
};

struct Record {
    std::string player;
    int version = kRecordVersion;
    size_t headerLength = 0;          // the header line, its line feed included
    std::vector<RecordedGame> games;  // in the order they started
    int damagedLines = 0;
    std::string setAside;             // the unreadable record this one took the place of
    size_t open = SIZE_MAX;           // the game the next events belong to
};

// The games of a record file's bytes; false when the header is not a record's.
bool readRecord(std::string_view bytes, Record& record);
// The header alone, into an empty record; false when it is not a record's of a version this reader knows.
bool readRecordHeader(std::string_view bytes, Record& record);
// One more line of the file (without its line feed), starting at `offset`: a damaged line is counted,
// an event goes to its game. Events of a finished game are never looked at again, so a reader may drop them.
void addRecordLine(Record& record, std::string_view line, size_t offset);
