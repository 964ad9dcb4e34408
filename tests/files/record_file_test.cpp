// The record file's lines and games: written and read back, damaged lines skipped and counted, and
// saves tied to their resumes.
#include <gtest/gtest.h>

#include <string>

#include "files/record_file.h"

namespace {

RecordEvent event(RecordEvent::Kind kind, std::vector<int> numbers, std::string text = "") {
    RecordEvent e;
    e.kind = kind;
    e.numbers = std::move(numbers);
    e.text = std::move(text);
    return e;
}

std::vector<int> snapshotNumbers(int firstBox, int rollsLeft) {
    std::vector<int> n(42, -1);
    n[0] = firstBox;
    n.insert(n.end(), {0, rollsLeft, 1, 2, 3, 4, 6, 0});
    return n;
}

const std::string kStart = recordLine(event(RecordEvent::gameStart, {}, "2026-12-25T19:30"));
const std::string kThrow = recordLine(event(RecordEvent::throwDice, {2, 0, 0, 0, 1, 1, 6, 6, 6, 2, 1, 6, 6, 6, 3, 4}));
const std::string kScore = recordLine(event(RecordEvent::score, {14, 1, 25, 1, 6, 6, 6, 3, 4}));
const std::string kSave = recordLine(event(RecordEvent::save, snapshotNumbers(25, 3)));
const std::string kResume = recordLine(event(RecordEvent::resume, snapshotNumbers(25, 3)));
const std::string kEnd = recordLine(event(RecordEvent::end, {1834}));

TEST(RecordFile, EveryKindOfLineReadsBackAsWritten) {
    for (const std::string& line : {kStart, kThrow, kScore, kSave, kEnd}) {
        RecordEvent read;
        ASSERT_TRUE(readRecordLine(std::string_view(line).substr(0, line.size() - 1), read)) << line;
        EXPECT_EQ(recordLine(read), line);
    }
    EXPECT_EQ(kScore, "score 14 1 25 1 6 6 6 3 4 *" + kScore.substr(kScore.size() - 5));
}

// A review line sums up the finished game before it, once; an old version's record reads as before.
TEST(RecordFile, AReviewLineBelongsToTheGameJustEnded) {
    ReviewSummary sum{12.345f, 61, 1712.5f};
    const std::string kReview = recordLine(event(RecordEvent::review, summaryNumbers(sum)));
    const std::string kOther = recordLine(event(RecordEvent::review, summaryNumbers({1, 2, 3})));
    struct Case {
        const char* what;
        std::string bytes;
        bool summarised;
    };
    const std::string v1 = "VOR record 1 Ann\n";
    for (const Case& k : {Case{"after the end", recordHeader("Ann") + kStart + kThrow + kEnd + kReview + kOther, true},
                          Case{"in a version 1 record", v1 + kStart + kEnd + kReview, true},
                          Case{"before the end", recordHeader("Ann") + kStart + kReview + kEnd, false},
                          Case{"none", v1 + kStart + kEnd, false}}) {
        Record record;
        ASSERT_TRUE(readRecord(k.bytes, record)) << k.what;
        ASSERT_EQ(record.games.size(), 1u) << k.what;
        EXPECT_EQ(record.games[0].summarised, k.summarised) << k.what;
        if (!k.summarised) continue;
        EXPECT_EQ(record.games[0].summary.totalLoss, sum.totalLoss) << k.what << ": read back exactly";
        EXPECT_EQ(record.games[0].summary.decisions, sum.decisions) << k.what;
        EXPECT_EQ(record.games[0].summary.coachStart, sum.coachStart) << k.what;
    }
    Record record;
    EXPECT_FALSE(readRecord("VOR record 4 Ann\n" + kStart, record)) << "a later version";
    std::vector<int> withoutCoach = summaryNumbers(sum);
    withoutCoach.pop_back();
    ASSERT_TRUE(readRecord(recordHeader("Ann") + kStart + kEnd + recordLine(event(RecordEvent::review, withoutCoach)), record));
    EXPECT_TRUE(record.games[0].summarised) << "a review line of version 2, without its coach";
    EXPECT_EQ(record.games[0].summary.coach, 0);
}

// A copy with CR LF line ends reads as the file it was copied from.
TEST(RecordFile, CrLfLineEndsReadAsLineFeeds) {
    std::string lines = recordHeader("Ann") + kStart + kThrow + kScore + kEnd, crlf;
    for (char c : lines) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    Record plain, copied;
    ASSERT_TRUE(readRecord(lines, plain));
    ASSERT_TRUE(readRecord(crlf, copied));
    EXPECT_EQ(copied.player, "Ann");
    EXPECT_EQ(copied.damagedLines, 0);
    ASSERT_EQ(copied.games.size(), 1u);
    EXPECT_TRUE(copied.games[0].finished);
    EXPECT_EQ(copied.games[0].events.size(), plain.games[0].events.size());
}

TEST(RecordFile, DamagedLinesAreSkippedAndCounted) {
    std::string cut = kScore.substr(0, 12) + "\n";                      // an append cut short
    std::string changed = kScore;
    changed[6] = '3';                                                    // a digit changed
    std::string wrongCount = "score 14 1 25 *" + std::string("0000") + "\n";
    Record record;
    ASSERT_TRUE(readRecord(recordHeader("Ann") + kStart + kThrow + cut + changed + wrongCount + "garbage\n" + kEnd, record));
    EXPECT_EQ(record.player, "Ann");
    EXPECT_EQ(record.damagedLines, 4);
    ASSERT_EQ(record.games.size(), 1u);
    EXPECT_TRUE(record.games[0].finished);
    EXPECT_EQ(record.games[0].finalScore, 1834);
    EXPECT_EQ(record.games[0].events.size(), 2u) << "the throw and the end";
    EXPECT_FALSE(readRecord("not a record\n" + kStart, record)) << "a file of another kind";
}

TEST(RecordFile, AResumeGoesOnWithTheGameItsSaveLeftAndStartsAGameOfItsOwnOtherwise) {
    struct Case {
        const char* what;
        std::string lines;
        size_t games;
        bool lastFromStart;
    } cases[] = {
        {"save and resume of the same state", kStart + kScore + kSave + kResume + kThrow + kEnd, 1, true},
        {"a resume whose save is not in the record", kResume + kThrow + kEnd, 1, false},
        {"a resume of another state", kStart + kScore + kSave +
                                          recordLine(event(RecordEvent::resume, snapshotNumbers(30, 3))) + kEnd,
         2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Record record;
        ASSERT_TRUE(readRecord(recordHeader("Ann") + c.lines, record));
        ASSERT_EQ(record.games.size(), c.games);
        EXPECT_EQ(record.games.back().fromStart, c.lastFromStart);
        EXPECT_TRUE(record.games.back().finished);
    }
    Record record;
    ASSERT_TRUE(readRecord(recordHeader("Ann") + kResume + kEnd, record));
    EXPECT_EQ(record.games[0].first[0], 25) << "a game taken up starts from the resumed card";
}

TEST(RecordFile, NamesArePerPlayerAndKnownAsTheGamesFiles) {
    EXPECT_NE(recordFileName("Ann"), recordFileName("Bob"));
    EXPECT_EQ(recordFileName("Ann"), recordFileName("Ann"));
    EXPECT_TRUE(isRecordFileName(recordFileName("John Doe")));
    EXPECT_FALSE(isRecordFileName("RECORD.TXT"));
    EXPECT_FALSE(isRecordFileName("R1234567.IMG"));
}

}  // namespace
