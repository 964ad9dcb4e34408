// The record's file through the faults a player's disk may hold: a failed append, a file that cannot be
// read, two names that share a file name; and what the commands print of it: text, never control bytes.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "files/record_file.h"
#include "platform/scripted/scripted.h"
#include "support/game_run.h"
#include "support/record_run.h"
#include "support/write_faults.h"

namespace {

using vortest::command;
using vortest::Output;
using vortest::playTurns;

const std::string kRecordName = recordFileName("John Doe");

class RecordFiles : public testing::Test {
protected:
    ~RecordFiles() override { failFileWritesForTest(false); }
    Record read(const std::string& name = kRecordName) {
        Record record;
        EXPECT_TRUE(readRecord(dir.read(name), record)) << dir.read(name).substr(0, 80);
        return record;
    }
    // A run as `player` (PLAYER.CFG), `turns` turns played, then a hang-up.
    void play(int turns, const std::string& player = "") {
        if (!player.empty()) dir.write("PLAYER.CFG", player + "\r\n");
        vortest::resetProgram();
        scripted::key("\r");
        playTurns(0, turns);
        if (turns < 42) scripted::hangUp(vortest::kClickPause);
        vortest::runProgram();
    }
    static int count(const RecordedGame& game, RecordEvent::Kind kind) {
        int n = 0;
        for (const RecordEvent& e : game.events) n += e.kind == kind;
        return n;
    }
    vortest::GameDirectory dir;
};

// A disk that fills up midway through a throw's line: the line stays cut short and alone, and the
// scoring after it, appended once there is room, starts on a line of its own.
TEST_F(RecordFiles, AFailedAppendCostsItsEventAlone) {
    vortest::resetProgram();
    scripted::key("\r");
    playTurns(0, 1);
    scripted::hangUp(vortest::kClickPause);
    cutFileWritesForTest(".REC", 20, 1);  // the new game's line goes in whole, the throw's only in part
    vortest::runProgram();
    Record record = read();
    EXPECT_EQ(record.damagedLines, 1) << dir.read(kRecordName);
    ASSERT_EQ(record.games.size(), 1u);
    const RecordedGame& g = record.games.back();
    EXPECT_EQ(count(g, RecordEvent::throwDice), 0);
    EXPECT_EQ(count(g, RecordEvent::score), 1) << "the scoring after the cut line is whole";
    EXPECT_EQ(count(g, RecordEvent::save), 1);
}

// A record whose first line cannot be read is kept aside under a name of its own and a new one begun,
// which says so; a copy with CR LF line ends is no damaged record and is written on.
TEST_F(RecordFiles, AnUnreadableRecordIsKeptAsideAndANewOneBegun) {
    std::string game = recordHeader("John Doe");
    RecordEvent start;
    start.text = "2026-01-01T10:00";
    game += recordLine(start);
    std::string crlf;
    for (char c : game) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    std::string random;
    for (int i = 0; i < 3000; ++i) random += static_cast<char>((i * 7919 + 13) % 251);
    struct Case {
        const char* what;
        std::string bytes;
        bool keptAside;
    } cases[] = {
        {"the first write cut to one byte", "V", true},
        {"zero-filled", std::string(4096, '\0'), true},
        {"random bytes", random, true},
        {"a later version's", "VOR record 9 John Doe\n", true},
        {"CR LF line ends", crlf, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* file : {"GAMESAVE.0", "BRDSAVE.0"}) dir.remove(file);  // each case a new game
        dir.remove(kRecordName.substr(0, 8) + ".B01");
        dir.write(kRecordName, c.bytes);
        play(1);
        Record record = read();
        EXPECT_EQ(record.player, "John Doe");
        EXPECT_EQ(dir.exists(kRecordName.substr(0, 8) + ".B01"), c.keptAside);
        if (c.keptAside) {
            EXPECT_EQ(dir.read(kRecordName.substr(0, 8) + ".B01"), c.bytes) << "kept as it was";
            EXPECT_EQ(record.setAside, kRecordName.substr(0, 8) + ".B01");
            ASSERT_EQ(record.games.size(), 1u);
        } else {
            ASSERT_EQ(record.games.size(), 2u) << "the copy's game, then the new one";
        }
        EXPECT_EQ(count(record.games.back(), RecordEvent::score), 1);
        EXPECT_EQ(record.damagedLines, 0);
    }
    EXPECT_EQ(command({"--review"}).err.rfind("vor: no finished game of John Doe's", 0), 0u);
}

// Two names whose hashes give one file name: the second player's record is a file of its own, and the
// first's keeps its name.
TEST_F(RecordFiles, NamesThatShareAFileNameGetAFileEach) {
    ASSERT_EQ(recordFileName("Ann"), recordFileName("Sdgyvoa"));
    play(42, "Ann");
    play(42, "Sdgyvoa");
    play(42, "Ann");
    EXPECT_EQ(read(recordFileName("Ann")).player, "Ann");
    EXPECT_EQ(read(recordFileName("Sdgyvoa", 1)).player, "Sdgyvoa");
    Output ann = command({"--stats", "--player", "Ann"});
    Output other = command({"--stats", "--player", "Sdgyvoa"});
    EXPECT_EQ(ann.out.substr(0, ann.out.find('\n')), "Ann: 2 games finished") << ann.err;
    EXPECT_EQ(other.out.substr(0, other.out.find('\n')), "Sdgyvoa: 1 game finished") << other.err;
}

// What the commands print of the file is text: a forged date's control bytes and a name in the game's
// code page come out as UTF-8 glyphs, and the name typed in UTF-8, or whole as PLAYER.CFG has it, finds
// the record the game plays under.
TEST_F(RecordFiles, TheFilesTextsArePrintedAsText) {
    const std::string kLong = "Maximilian Oberhuber-Sch\x94n";  // 26 characters; the game plays the first 19
    play(42, kLong);
    std::string bytes = dir.read(recordFileName(kLong.substr(0, 19)));
    RecordEvent forged;
    forged.text = "\x1b]0;owned\x07\x1b[2J";
    size_t line = bytes.find('\n') + 1;
    dir.write(recordFileName(kLong.substr(0, 19)),
              bytes.substr(0, line) + recordLine(forged) + bytes.substr(bytes.find('\n', line) + 1));
    Output review = command({"--review"});
    EXPECT_EQ(review.status, 0) << review.err;
    EXPECT_NE(review.out.find("Game of \u2190]0;owned\u2022\u2190[2J"), std::string::npos) << review.out;
    Output stats = command({"--stats", "--player", "Maximilian Oberhuber-Schön"});
    EXPECT_EQ(stats.out.substr(0, stats.out.find('\n')), "Maximilian Oberhube: 1 game finished") << stats.err;
    play(42, "J\x94rg");
    Output jorg = command({"--stats", "--player", "Jörg"});
    EXPECT_EQ(jorg.out.substr(0, jorg.out.find('\n')), "Jörg: 1 game finished") << jorg.err;
    for (const Output* o : {&review, &stats, &jorg})
        for (char c : o->out) EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 32) << int(c);
}

// Output that cannot be written is said on standard error, with status 1.
TEST_F(RecordFiles, OutputThatCannotBeWrittenIsSaid) {
    play(42);
    for (const char* args : {"--stats", "--review"}) {
        SCOPED_TRACE(args);
        std::FILE* full = std::fopen("/dev/full", "w");
        ASSERT_NE(full, nullptr);
        Output o = command({args}, full);
        EXPECT_EQ(o.status, 1);
        EXPECT_EQ(o.err, "vor: cannot write to standard output: No space left on device\n");
    }
}

}  // namespace
