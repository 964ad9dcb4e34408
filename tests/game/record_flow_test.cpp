// The player's record kept by the game on the scripted platform through a whole game, a save, a resume
// and a hang-up, and read back by --review and --stats.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "files/coach_table.h"
#include "files/record_file.h"
#include "files/record_review.h"
#include "game/command_line.h"
#include "platform/scripted/scripted.h"
#include "support/board_clicks.h"
#include "support/full_game.h"
#include "support/game_run.h"

namespace {

// The record's file is named after the player, here the name that setup offers and a bare Enter
// accepts.
const std::string kRecordName = recordFileName("John Doe");

// Queues the turns from `from` up to but not including `to`, counted from 0. The fourteen boxes
// are filled column by column: turn 16 is the third entry of column 2. When a game is resumed,
// `from` must be the number of turns already scored, or the clicks would fall on filled boxes.
void playTurns(int from, int to) {
    for (int turn = from; turn < to; ++turn) {
        vortest::roll(vortest::kColumnTurns[turn % 14].dice);
        vortest::clickBox(vortest::kColumnTurns[turn % 14].row, turn / 14 + 1);
    }
}

struct Output {
    int status;
    std::string out, err;
};

// Answers the arguments inside the test process, with temporary files standing in for the two
// output streams. The program's name is put in front because the arguments proper start at index
// 1.
Output command(std::vector<const char*> args) {
    args.insert(args.begin(), "vor");
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    std::optional<int> status = answerArguments(static_cast<int>(args.size()), args.data(), out, err);
    // Writing leaves the position at the end, hence the rewind. The file is closed here, so each
    // one can be read only once.
    auto text = [](std::FILE* f) {
        std::string s;
        std::rewind(f);
        for (int c; (c = std::fgetc(f)) != EOF;) s += static_cast<char>(c);
        std::fclose(f);
        return s;
    };
    // A status of -1 means that the arguments were not answered at all, which no test takes for 0
    // or 1.
    return {status.value_or(-1), text(out), text(err)};
}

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
    // Each column comes to 330 and the columns count once, twice and three times: 330 + 660 + 990
    // = 1980.
    EXPECT_EQ(g.finalScore, 330 * 6);
    EXPECT_EQ(std::count_if(g.events.begin(), g.events.end(), [](const RecordEvent& e) { return e.kind == RecordEvent::score; }), 42);
    EXPECT_EQ(record.damagedLines, 0);

    // Listed before the commands run, to show afterwards that they created and removed no file.
    std::vector<std::string> before = filesIn(dir.path());
    Output review = command({"--review"});
    EXPECT_EQ(review.status, 0) << review.err;
    EXPECT_NE(review.out.find("Final score 1980; the coach's expected score from the first turn: "), std::string::npos)
        << review.out;
    EXPECT_NE(review.out.find("Estimated loss: "), std::string::npos);
    EXPECT_NE(review.out.find("   1     1    2  Ones 1"), std::string::npos) << "each decision: turn, throw, left, choice";
    Output stats = command({"--stats"});
    EXPECT_EQ(stats.status, 0) << stats.err;
    EXPECT_NE(stats.out.find("John Doe: 1 games finished"), std::string::npos) << stats.out;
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
    // Compared exactly, without a tolerance, so the summary must come back from the file with
    // nothing lost.
    EXPECT_EQ(one.games[0].summary.totalLoss, fresh.totalLoss);
    EXPECT_EQ(one.games[0].summary.decisions, static_cast<int>(fresh.decisions.size()));
    EXPECT_EQ(one.games[0].summary.coachStart, fresh.coachStart);

    // The first line is the header, kept with its newline; everything after it belongs to the one
    // game and can be repeated.
    std::string bytes = dir.read(kRecordName), header = bytes.substr(0, bytes.find('\n') + 1);
    std::string gameLines = bytes.substr(header.size()), many = header;
    const int kGames = 1000;
    for (int g = 0; g < kGames; ++g) many += gameLines;
    dir.write(kRecordName, many);
    Record record = read();
    // All the games are copies of one, so a single review repeated serves as the full review of
    // them all.
    std::vector<GameReview> reviews(kGames, fresh);
    auto start = std::chrono::steady_clock::now();
    // Reviewing 100 of the 1000 games sets the limit. If --stats reviewed them all, it would need
    // about ten times as long, so the comparison holds on a slow machine as well.
    for (int g = 0; g < kGames / 10; ++g) reviewGame(*table, one.games[0]);
    auto tenthReviewed = std::chrono::steady_clock::now() - start;  // this machine's pace, loaded or not
    start = std::chrono::steady_clock::now();
    Output stats = command({"--stats"});
    auto taken = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(stats.status, 0) << stats.err;
    EXPECT_EQ(stats.out, statsText(record, reviews));
    EXPECT_LT(taken, tenthReviewed) << "the summaries are read, not every game reviewed again";

    size_t review = gameLines.find("review ");
    ASSERT_NE(review, std::string::npos);
    // The first game loses its review line, from its first character through its newline, while
    // the copy added after it keeps its own. The record thus mixes a game without a summary and
    // one with it.
    std::string older = "VOR record 1 John Doe\n" + gameLines.substr(0, review) +
                        gameLines.substr(gameLines.find('\n', review) + 1);
    dir.write(kRecordName, older + gameLines);
    ASSERT_FALSE(read().games[0].summarised);
    EXPECT_EQ(command({"--stats"}).out, statsText(record, {fresh, fresh}))
        << "a game with no summary is reviewed as it is read";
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

// A crash that cut the last line short costs that line alone; a long record is cut back to its last
// thousand games when a new one starts.
TEST_F(RecordFlow, ACutLineStaysAloneAndALongRecordIsCutBack) {
    RecordEvent start;
    start.text = "2026-01-01T10:00";
    std::string old = recordHeader("John Doe");
    // A start line alone is enough to count as a game, so the record is a hundred games over the
    // limit without any being played.
    for (int g = 0; g < kRecordKeptGames + 100; ++g) old += recordLine(start);
    // The cut line has no newline, so whatever is written next must not be joined to it.
    dir.write(kRecordName, old + "score 3 1");
    startRun();
    playTurns(0, 1);
    scripted::hangUp(vortest::kClickPause);
    vortest::runProgram();
    Record record = read();
    EXPECT_EQ(record.damagedLines, 1);
    // The old games are cut to the limit first and the new one is added after that, hence one
    // more.
    ASSERT_EQ(record.games.size(), static_cast<size_t>(kRecordKeptGames) + 1);
    // The start of the game is not among its events.
    ASSERT_EQ(record.games.back().events.size(), 3u) << "the throw, the score and the hang-up's save";
    EXPECT_EQ(record.games.back().events[1].kind, RecordEvent::score);
}

TEST_F(RecordFlow, BadInputGivesOneLineAndStatusOne) {
    // The directory has no record yet. The bad numbers are refused with their own message all the
    // same, so the number is judged before the record is looked for.
    struct Case {
        const char* what;
        std::vector<const char*> args;
        const char* says;
    } cases[] = {
        {"no record", {"--review"}, "vor: no record of John Doe's games in this directory"},
        {"a number that is no number", {"--review", "x"}, "vor: --review takes the number of a finished game"},
        {"game 0", {"--review", "0"}, "vor: --review takes the number of a finished game"},
        {"another player with no record", {"--stats", "--player", "Ann"}, "vor: no record of Ann's games"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Output o = command(c.args);
        EXPECT_EQ(o.status, 1);
        // Searching backwards from position 0 can match only at the start, so this checks that the
        // message begins with the given text.
        EXPECT_EQ(o.err.rfind(c.says, 0), 0u) << o.err;
        EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1);
        EXPECT_EQ(o.out, "");
    }
    // A game broken off after one turn leaves a record that can be read but has no finished game
    // in it.
    startRun();
    playTurns(0, 1);
    scripted::hangUp(vortest::kClickPause);
    vortest::runProgram();
    EXPECT_EQ(command({"--review"}).err, "vor: no finished game in John Doe's record\n");
    dir.write(kRecordName, "VOR record 9 John Doe\n");
    EXPECT_EQ(command({"--stats"}).err, "vor: cannot read the record " + kRecordName + "\n");
    dir.remove(kRecordName);
    // The game saved by the hang-up is still there and is resumed with its first turn scored, so
    // play goes on from turn 1. That gives one finished game, and asking for the second is one too
    // many.
    startRun();
    playTurns(1, 42);
    vortest::runProgram();
    EXPECT_EQ(command({"--review", "2"}).err, "vor: John Doe's record holds 1 finished games, not 2\n");
}

}  // namespace
