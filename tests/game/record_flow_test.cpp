// The player's record kept by the game on the scripted platform through a whole game, a save, a resume
// and a hang-up, and read back by --review and --stats.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "files/coach_table.h"
#include "files/record_page.h"
#include "files/record_file.h"
#include "files/record_review.h"
#include "platform/scripted/scripted.h"
#include "support/file_calls.h"
#include "support/game_run.h"
#include "support/record_run.h"

namespace {

// The record's file is named after the player, here the name that setup offers and a bare Enter
// accepts.
const std::string kRecordName = recordFileName("John Doe");

using vortest::command;
using vortest::Output;
using vortest::playTurns;

std::vector<std::string> filesIn(const std::string& path) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path)) names.push_back(entry.path().filename().string());
    // A directory is listed in no particular order; sorting lets two listings be compared.
    std::sort(names.begin(), names.end());
    return names;
}

class RecordFlow : public testing::Test {
protected:
    Record read() {
        Record record;
        // EXPECT rather than ASSERT, because gtest's fatal assertions can't be used in a function
        // that returns a value.
        EXPECT_TRUE(readRecord(dir.read(kRecordName), record));
        return record;
    }
    // The directory is left as it is, so the Enter starts a new game or resumes the one saved
    // there by an earlier run.
    void startRun() {
        vortest::resetProgram();
        scripted::key("\r");
    }
    vortest::GameDirectory dir;
};

TEST_F(RecordFlow, AWholeGameIsRecordedAndReviewed) {
    startRun();
    playTurns(0, 42);
    vortest::runProgram();
    Record record = read();
    ASSERT_EQ(record.games.size(), 1u);
    const RecordedGame& g = record.games[0];
    EXPECT_TRUE(g.finished);
    EXPECT_TRUE(g.fromStart);
    EXPECT_EQ(g.finalScore, 330 * 6);
    EXPECT_EQ(std::count_if(g.events.begin(), g.events.end(), [](const RecordEvent& e) { return e.kind == RecordEvent::score; }), 42);
    EXPECT_EQ(record.damagedLines, 0);

    std::vector<std::string> before = filesIn(dir.path());
    Output review = command({"--review"});
    EXPECT_EQ(review.status, 0) << review.err;
    EXPECT_NE(review.out.find("Final score 1980; the coach's expected score from the first turn: "), std::string::npos)
        << review.out;
    EXPECT_NE(review.out.find("Estimated loss: "), std::string::npos);
    EXPECT_NE(review.out.find("   1  1 1 1 1 2     2  score Ones, column 1, for 4 "), std::string::npos)
        << "each decision: turn, dice, throws left, choice";
    Output stats = command({"--stats"});
    EXPECT_EQ(stats.status, 0) << stats.err;
    EXPECT_NE(stats.out.find("John Doe: 1 game finished"), std::string::npos) << stats.out;
    EXPECT_NE(stats.out.find("Score: mean 1980.0, median 1980.0, best 1980, worst 1980"), std::string::npos);
    EXPECT_NE(stats.out.find("Column totals, mean: 330.0, 660.0, 990.0"), std::string::npos);
    EXPECT_NE(stats.out.find("Upper bonus: 100%, 100%, 100% of games"), std::string::npos);
    EXPECT_NE(stats.out.find("Quintros per game 3.00, bonus rolls per game 0.00"), std::string::npos);
    EXPECT_EQ(filesIn(dir.path()), before) << "the commands write nothing";
}

// The summary stored when a game ends is what a fresh review computes, and --stats over many games reads
// the summaries (fast) and prints what reviewing every game prints; a record without them reads the same.
TEST_F(RecordFlow, StoredSummariesGiveTheFiguresOfAFullReviewQuickly) {
    startRun();
    playTurns(0, 42);
    vortest::runProgram();
    const ColumnTable* table = coachTable();
    ASSERT_NE(table, nullptr);
    Record one = read();
    ASSERT_EQ(one.games.size(), 1u);
    ASSERT_TRUE(one.games[0].summarised);
    GameReview fresh = reviewGame(*table, one.games[0]);
    EXPECT_EQ(one.games[0].summary.totalLoss, fresh.totalLoss);
    EXPECT_EQ(one.games[0].summary.decisions, static_cast<int>(fresh.decisions.size()));
    EXPECT_EQ(one.games[0].summary.coachStart, fresh.coachStart);

    std::string bytes = dir.read(kRecordName), header = bytes.substr(0, bytes.find('\n') + 1);
    std::string gameLines = bytes.substr(header.size()), many = header;
    const int kGames = 1000;
    for (int g = 0; g < kGames; ++g) many += gameLines;
    dir.write(kRecordName, many);
    Record record = read();
    std::vector<GameReview> reviews(kGames, fresh);
    auto start = std::chrono::steady_clock::now();
    for (int g = 0; g < kGames / 10; ++g) reviewGame(*table, one.games[0]);
    auto tenthReviewed = std::chrono::steady_clock::now() - start;  // this machine's pace, loaded or not
    start = std::chrono::steady_clock::now();
    Output stats = command({"--stats"});
    auto taken = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(stats.status, 0) << stats.err;
    EXPECT_EQ(stats.out, statsText(record, reviews));
    EXPECT_LT(taken, tenthReviewed) << "the summaries are read, not every game reviewed again";

    // A record without summaries (an older version's, or games ended without the coach's table) and one
    // summed up by another coach (an earlier version's values): summarised once, and written back.
    size_t review = gameLines.find("review ");
    ASSERT_NE(review, std::string::npos);
    std::string unsummarised = gameLines.substr(0, review) + gameLines.substr(gameLines.find('\n', review) + 1);
    RecordEvent byAnother;
    byAnother.kind = RecordEvent::review;
    byAnother.numbers = summaryNumbers({1.0f, 3, 1500.0f, 12345});
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"version 1", "VOR record 1 John Doe\n" + unsummarised + unsummarised},
        {"another coach's", "VOR record 2 John Doe\n" + unsummarised + recordLine(byAnother) + gameLines},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dir.write(kRecordName, c.bytes);
        EXPECT_EQ(command({"--stats"}).out, statsText(record, {fresh, fresh}));
        Record after = read();
        EXPECT_EQ(after.version, kRecordVersion);
        ASSERT_EQ(after.games.size(), 2u);
        for (const RecordedGame& g : after.games) {
            EXPECT_TRUE(g.summarised);
            EXPECT_EQ(g.summary.coach, coachIdentity(*table));
            EXPECT_EQ(g.summary.totalLoss, fresh.totalLoss);
        }
        EXPECT_EQ(after.damagedLines, 0);
    }
}

// The page's text reviews a few games without a summary at a time, so that an old record never holds
// the page up: each call brings three more up to date.
TEST_F(RecordFlow, ThePageBringsAnOldRecordUpToDateAFewGamesAtATime) {
    std::string bytes = vortest::columnGameRecord("John Doe"), header = bytes.substr(0, bytes.find('\n') + 1);
    std::string old = "VOR record 1 John Doe\n";
    for (int g = 0; g < 5; ++g) old += bytes.substr(header.size());
    dir.write(kRecordName, old);
    vortest::resetProgram();
    game.playerName = "John Doe";
    auto summarised = [this] {
        Record record = read();
        return std::count_if(record.games.begin(), record.games.end(), [](const RecordedGame& g) { return g.summarised; });
    };
    for (long expected : {3, 5, 5}) {
        EXPECT_NE(recordPageText().find("John Doe: 5 games finished"), std::string::npos);
        EXPECT_EQ(summarised(), expected);
    }
}

// The game reads its record once a run, when its first event is appended: its end appends the final
// score and the review's summary to what it knows, without reading the file again.
TEST_F(RecordFlow, TheRecordIsReadOnceARun) {
    startRun();
    playTurns(0, 42);
    vortest::runProgram();
    startRun();
    playTurns(0, 42);
    vortest::recordFileCalls(true, true);
    vortest::runProgram();
    vortest::recordFileCalls(false);
    std::vector<std::string> calls = vortest::recordedFileCalls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "read " + kRecordName), 1);
    Record record = read();
    ASSERT_EQ(record.games.size(), 2u);
    EXPECT_TRUE(record.games[1].summarised);
}

TEST_F(RecordFlow, ASavedResumedAndHungUpGameIsOneGameOfTheRecord) {
    startRun();
    playTurns(0, 2);
    vortest::roll({1, 2, 3, 4, 6});
    vortest::clickCell(13, 70);  // QUIT, then YES: saved
    vortest::clickCell(22, 40);
    vortest::runProgram();
    ASSERT_TRUE(dir.exists("GAMESAVE.0"));
    startRun();  // resumed
    // The throw made before the save is scored here with no new roll, which makes this the third
    // turn; the last run goes on from turn 3.
    vortest::clickBox(3, 1);
    scripted::hangUp(vortest::kClickPause);
    vortest::runProgram();
    startRun();  // resumed again, and played to its end
    playTurns(3, 42);
    vortest::runProgram();
    Record record = read();
    ASSERT_EQ(record.games.size(), 1u);
    EXPECT_TRUE(record.games[0].fromStart);
    EXPECT_TRUE(record.games[0].finished);
    int saves = 0, scores = 0;
    for (const RecordEvent& e : record.games[0].events) {
        // A comparison adds 1 or 0, so both kinds are counted in one pass.
        saves += e.kind == RecordEvent::save;
        scores += e.kind == RecordEvent::score;
    }
    EXPECT_EQ(saves, 2) << "the quit's and the hang-up's";
    EXPECT_EQ(scores, 42);
    EXPECT_EQ(command({"--review"}).status, 0);
}

TEST_F(RecordFlow, AResumeWhoseStartIsNotInTheRecordIsRecordedFromThere) {
    startRun();
    playTurns(0, 1);
    vortest::roll({1, 2, 3, 4, 6});
    scripted::hangUp(vortest::kClickPause);
    vortest::runProgram();
    // The saved game itself stays, so the next start resumes a game whose beginning the new record
    // can't know.
    dir.remove(kRecordName);  // saved by an earlier version, say
    startRun();
    vortest::clickBox(2, 1);
    playTurns(2, 42);
    vortest::runProgram();
    Record record = read();
    ASSERT_EQ(record.games.size(), 1u);
    EXPECT_FALSE(record.games[0].fromStart);
    EXPECT_TRUE(record.games[0].finished);
    Output review = command({"--review"});
    EXPECT_EQ(review.status, 0) << review.err;
    EXPECT_NE(review.out.find("taken up from a saved game"), std::string::npos) << review.out;
}

// A crash that cut the last line short costs that line alone.
TEST_F(RecordFlow, ACutLineStaysAlone) {
    RecordEvent start;
    start.text = "2026-01-01T10:00";
    dir.write(kRecordName, recordHeader("John Doe") + recordLine(start) + "score 3 1");
    startRun();
    playTurns(0, 1);
    scripted::hangUp(vortest::kClickPause);
    vortest::runProgram();
    Record record = read();
    EXPECT_EQ(record.damagedLines, 1);
    ASSERT_EQ(record.games.size(), 2u);
    ASSERT_EQ(record.games.back().events.size(), 3u) << "the throw, the score and the hang-up's save";
    EXPECT_EQ(record.games.back().events[1].kind, RecordEvent::score);
}

// A long record is cut back to its last thousand finished games when a new game starts, once it holds a
// hundred more: games saved and taken up again, and games left before a throw, are no more games.
TEST_F(RecordFlow, ALongRecordKeepsItsLastThousandFinishedGames) {
    RecordEvent start, end, save, resume;
    start.text = "2026-01-01T10:00";
    end.kind = RecordEvent::end;
    end.numbers = {1700};
    save.kind = RecordEvent::save;
    resume.kind = RecordEvent::resume;
    const GameSnapshot empty = emptySnapshot();
    save.numbers = resume.numbers = std::vector<int>(empty.begin(), empty.end());
    const std::string finished = recordLine(start) + recordLine(end);
    const std::string resumed = recordLine(start) + recordLine(save) + recordLine(resume) + recordLine(end);
    struct Case {
        const char* what;
        int games;             // of `lines` each
        std::string lines;
        int unfinished;        // games started and left at once, between them
        size_t finishedAfter;  // once the next game has started
    } cases[] = {
        {"1100 finished games", 1100, finished, 0, 1000},
        {"1099 finished games", 1099, finished, 0, 1099},
        {"600 games each saved and taken up once", 600, resumed, 0, 600},
        {"500 finished games and 600 left before a throw", 500, finished, 600, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string old = recordHeader("John Doe");
        for (int g = 0; g < c.games; ++g) old += c.lines;
        for (int g = 0; g < c.unfinished; ++g) old += recordLine(start);
        dir.write(kRecordName, old);
        startRun();
        scripted::hangUp(vortest::kClickPause);
        vortest::runProgram();
        Record record = read();
        EXPECT_EQ(std::count_if(record.games.begin(), record.games.end(), [](const RecordedGame& g) { return g.finished; }),
                  static_cast<long>(c.finishedAfter));
        EXPECT_FALSE(record.games.back().finished) << "the game just started";
        EXPECT_EQ(record.damagedLines, 0);
    }
}

TEST_F(RecordFlow, BadInputGivesOneLineAndStatusOne) {
    struct Case {
        const char* what;
        std::vector<const char*> args;
        const char* says;
    } cases[] = {
        {"no record", {"--review"}, "vor: no finished game of John Doe's yet in "},
        {"a number that is no number", {"--review", "x"}, "vor: --review takes the number of a finished game"},
        {"game 0", {"--review", "0"}, "vor: --review takes the number of a finished game"},
        {"a replay with no record", {"--replay"}, "vor: no finished game of John Doe's yet in "},
        {"a replay of no number", {"--replay", "last"}, "vor: --replay takes the number of a finished game"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Output o = command(c.args);
        EXPECT_EQ(o.status, 1);
        EXPECT_EQ(o.err.rfind(c.says, 0), 0u) << o.err;
        EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1);
        EXPECT_EQ(o.out, "");
    }
    startRun();
    playTurns(0, 1);
    scripted::hangUp(vortest::kClickPause);
    vortest::runProgram();
    EXPECT_EQ(command({"--review"}).err.rfind("vor: no finished game of John Doe's yet in ", 0), 0u);
    dir.write(kRecordName, "VOR record 9 John Doe\n");
    EXPECT_EQ(command({"--stats"}).err,
              "vor: cannot read the record " + kRecordName + "; the next game keeps it aside and begins a new one\n");
    dir.remove(kRecordName);
    startRun();
    playTurns(1, 42);
    vortest::runProgram();
    EXPECT_EQ(command({"--review", "2"}).err, "vor: John Doe's record holds 1 finished game, not 2\n");
    for (const char* table : {"", "not a table"}) {
        resetCoachTable();
        dir.remove("COACH.TBL");
        if (*table) dir.write("COACH.TBL", table);
        EXPECT_EQ(command({"--review"}).err,
                  std::string("vor: the coach's table COACH.TBL is ") + (*table ? "damaged" : "missing") + "\n");
    }
}

// With no finished game the statistics say whose record was looked for and where, the home directory
// as "~".
TEST_F(RecordFlow, NoFinishedGameSaysWhoseAndWhere) {
    std::filesystem::path here = dir.path();
    const char* home = std::getenv("HOME");
    std::string oldHome = home ? home : "";
    setenv("HOME", here.parent_path().c_str(), 1);
    Output ann = command({"--stats", "--player", "Ann"});
    Output mine = command({"--stats"});
    setenv("HOME", oldHome.c_str(), 1);
    EXPECT_EQ(ann.status, 0);
    EXPECT_EQ(ann.out, "No finished game of Ann's yet in ~/" + here.filename().string() + ".\n");
    EXPECT_EQ(ann.err, "");
    EXPECT_EQ(mine.out, "No finished game of John Doe's yet in ~/" + here.filename().string() + ".\n");
}

}  // namespace
