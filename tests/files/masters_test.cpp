// The masters table: the merge of a finished game, SCORES.DAT byte for byte, damaged files, the screen.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "files/files_fixture.h"
#include "files/masters.h"
#include "game/main_loop.h"
#include "support/game_run.h"
#include "support/write_faults.h"

namespace {

using filestest::FilesTest;
using filestest::imageOf;
using filestest::shownVideo;
using Masters = FilesTest;

// A table entry without its date, so expectTable does not compare dates.
struct Place {
    int score;
    std::string name;
};

// Writes one line for each place given, so a short list makes a short file. Names go in as they
// are and must hold no double quotes. {500, "A"} becomes 500,"A","01-01-2026" and CR LF.
std::string scoresFile(const std::vector<Place>& places) {
    std::string file;
    for (const Place& place : places) {
        file += std::to_string(place.score) + ",\"" + place.name + "\",\"01-01-2026\"\r\n";
    }
    return file;
}

std::vector<Place> tableInMemory() {
    std::vector<Place> table;
    // The game's arrays are used from 1 to 5, while the vector counts from 0: place 1 lands in
    // table[0].
    for (int i = 1; i <= 5; ++i) table.push_back({game.masterScore[i], game.masterName[i]});
    return table;
}

// The expected list must hold all five places, as it is indexed without a check on its size.
void expectTable(const std::vector<Place>& expected) {
    std::vector<Place> table = tableInMemory();
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(table[i].score, expected[i].score);
        EXPECT_EQ(table[i].name, expected[i].name);
    }
}

TEST_F(Masters, MergeOfAFinishedGame) {
    // A game equal to an entry goes below it. At 300 it lands under C and pushes E out; at 100 it
    // would come sixth, so it stays out and madeMasters remains false.
    const std::vector<Place> fiveHundredDown = {{500, "A"}, {400, "B"}, {300, "C"}, {200, "D"}, {100, "E"}};
    const struct {
        const char* what;
        bool file;
        std::vector<Place> before;
        int game;
        std::vector<Place> after;
        bool made;
    } cases[] = {
        {"350 into 500..100", true, fiveHundredDown, 350, {{500, "A"}, {400, "B"}, {350, "Ann"}, {300, "C"}, {200, "D"}}, true},
        {"an equal score goes below", true, fiveHundredDown, 300, {{500, "A"}, {400, "B"}, {300, "C"}, {300, "Ann"}, {200, "D"}}, true},
        {"two equal scores below the new entry change places", true,
         {{500, "A"}, {300, "B"}, {300, "C"}, {100, "D"}, {50, "E"}}, 400,
         {{500, "A"}, {400, "Ann"}, {300, "C"}, {300, "B"}, {100, "D"}}, true},
        {"a game below all five", true, fiveHundredDown, 50, fiveHundredDown, false},
        {"equal to the last entry stays out", true, fiveHundredDown, 100, fiveHundredDown, false},
        {"a new best", true, fiveHundredDown, 1200, {{1200, "Ann"}, {500, "A"}, {400, "B"}, {300, "C"}, {200, "D"}}, true},
        {"a first game with no file", false, {}, 250, {{250, "Ann"}, {0, ""}, {0, ""}, {0, ""}, {0, ""}}, true},
        {"a game of 0 never enters", false, {}, 0, {{0, ""}, {0, ""}, {0, ""}, {0, ""}, {0, ""}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the table left in memory by the case before, which would otherwise stand in for
        // lines that the file does not have.
        vortest::resetProgram();
        // The cases without a file must not find the one written by the case before.
        dir.remove("SCORES.DAT");
        if (c.file) dir.write("SCORES.DAT", scoresFile(c.before));
        game.playerName = "Ann";
        game.grandTotal = static_cast<int16_t>(c.game);
        updateMastersTable();
        expectTable(c.after);
        EXPECT_EQ(game.madeMasters, c.made ? kTrue : kFalse);
        // The merge must leave the finished game's own name and total as they were.
        EXPECT_EQ(game.playerName, "Ann");
        EXPECT_EQ(game.grandTotal, c.game);
        // The file holds what memory holds.
        vortest::resetProgram();
        // No game is set after the reset, so this call merges nothing and the table can only come
        // from the file.
        updateMastersTable();
        expectTable(c.after);
    }
}

TEST_F(Masters, ScoresFileByteForByte) {
    // Year, month, day here; the file has the date as month, day, year: 03-07-2026.
    scripted::setClock(0, 2026, 3, 7);
    // The comma survives because the name is written in quotes; the double quotes inside it become
    // single ones, and they stay single when read back.
    game.playerName = "Al \"Ace\", Jr";
    game.grandTotal = 1234;
    updateMastersTable();
    // Places without an entry are written too, so the file has five lines after a single game.
    const std::string empty = "0,\"\",\"\"\r\n";
    EXPECT_EQ(dir.read("SCORES.DAT"), "1234,\"Al 'Ace', Jr\",\"03-07-2026\"\r\n" + empty + empty + empty + empty);
    // Read back, every line gives its three fields.
    vortest::resetProgram();
    updateMastersTable();
    EXPECT_EQ(game.masterName[1], "Al 'Ace', Jr");
    EXPECT_EQ(game.masterDate[1], "03-07-2026");
    EXPECT_EQ(game.masterScore[2], 0);
    EXPECT_EQ(game.masterName[2], "");
}

TEST_F(Masters, DamagedEntriesReadAsEmptyPlacesAndShortFilesKeepMemory) {
    // Memory starts with 9 and "kept" in all places, which tells two outcomes apart: a damaged
    // line empties its place, a missing line leaves it alone. In the second case three bad scores
    // empty places 1 to 3, D is still read into place 4, so the rest of each bad line was passed
    // over, and place 5 keeps its 9.
    const struct {
        const char* what;
        std::string file;
        std::vector<Place> table;
    } cases[] = {
        {"bare LF line ends", "500,\"A\",\"d\"\n400,\"B\",\"d\"\n300,\"C\",\"d\"\n200,\"D\",\"d\"\n100,\"E\",\"d\"\n",
         {{500, "A"}, {400, "B"}, {300, "C"}, {200, "D"}, {100, "E"}}},
        {"scores that are no 16-bit number of a game", "abc,\"A\",\"d\"\r\n70000,\"B\",\"d\"\r\n-5,\"C\",\"d\"\r\n200,\"D\",\"d\"\r\n",
         {{0, ""}, {0, ""}, {0, ""}, {200, "D"}, {9, "kept"}}},
        {"a name longer than the screen's field is kept whole",
         "500,\"ABCDEFGHIJKLMNOPQRSTUVWXY\",\"d\"\r\n400,\"B\",\"d\"\r\n",
         {{500, "ABCDEFGHIJKLMNOPQRSTUVWXY"}, {400, "B"}, {9, "kept"}, {9, "kept"}, {9, "kept"}}},
        {"a date longer than the screen's field is kept whole", "500,\"A\",\"01-01-20260\"\r\n",
         {{500, "A"}, {9, "kept"}, {9, "kept"}, {9, "kept"}, {9, "kept"}}},
        {"an empty file", "", {{9, "kept"}, {9, "kept"}, {9, "kept"}, {9, "kept"}, {9, "kept"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        vortest::resetProgram();
        // Filled in after the reset, which would wipe these values.
        for (int i = 1; i <= 5; ++i) {
            game.masterScore[i] = 9;
            game.masterName[i] = "kept";
        }
        dir.write("SCORES.DAT", c.file);
        // A total of 0 never enters the table, so only the reading of the file is seen.
        game.grandTotal = 0;
        updateMastersTable();
        expectTable(c.table);
    }
}

TEST_F(Masters, AMergeWritesLongEntriesBackWhole) {
    // Name and date are longer than the screen shows, and the date is not even a plain date: it is
    // carried as text and must come back unchanged, while the new 350 goes in below it.
    dir.write("SCORES.DAT", "900,\"YYYYYYYYYYYYYYYYYYYYYYYYY\",\"01-01-2001 (a Monday)\"\r\n");
    game.playerName = "Ann";
    game.grandTotal = 350;
    platform::Date date{2026, 3, 4};
    scripted::setClock(0, date.year, date.month, date.day);
    updateMastersTable();
    EXPECT_EQ(dir.read("SCORES.DAT"), "900,\"YYYYYYYYYYYYYYYYYYYYYYYYY\",\"01-01-2001 (a Monday)\"\r\n"
                                      "350,\"Ann\",\"03-04-2026\"\r\n0,\"\",\"\"\r\n0,\"\",\"\"\r\n0,\"\",\"\"\r\n");
}

TEST_F(Masters, TheTableKeepsItsPermissionBits) {
    dir.write("SCORES.DAT", scoresFile({{500, "A"}}));
    // Set explicitly, because the bits of a newly created file depend on the process's umask.
    ASSERT_EQ(::chmod((dir.path() + "/SCORES.DAT").c_str(), 0664), 0);  // a table shared by a group
    game.playerName = "Ann";
    game.grandTotal = 450;
    updateMastersTable();
    struct stat info;
    ASSERT_EQ(::stat((dir.path() + "/SCORES.DAT").c_str(), &info), 0);
    // The mask drops the file type bits from st_mode and leaves the permissions.
    EXPECT_EQ(info.st_mode & 0777, 0664u);
    // Shows that a merge took place; without one, an untouched file would keep its bits anyway.
    EXPECT_EQ(game.masterName[2], "Ann");
}

TEST_F(Masters, AFailedWriteLeavesTheOldTable) {
    const std::string old = scoresFile({{500, "A"}, {400, "B"}, {300, "C"}, {200, "D"}, {100, "E"}});
    dir.write("SCORES.DAT", old);
    game.playerName = "Ann";
    // Would take place 2 and push E out, so the old and the new table differ and the file shows
    // which one it holds.
    game.grandTotal = 450;
    failFileWritesForTest(true);
    updateMastersTable();
    failFileWritesForTest(false);
    EXPECT_EQ(dir.read("SCORES.DAT"), old);
    EXPECT_FALSE(anyTemporaryLeft());
    EXPECT_EQ(game.masterName[2], "Ann");  // merged in memory only
}

// The line that tells of an unsaved table belongs to the game whose end failed: a new run of the
// program has none to tell.
TEST_F(Masters, ANewRunHasNoUnsavedTableToTell) {
    // Enters the empty table as its first place, so there is a table to write and the write fails.
    game.grandTotal = 450;
    failFileWritesForTest(true);
    updateMastersTable();
    failFileWritesForTest(false);
    resetProgramState();
    // Taken after the reset, so that a difference in row 20 can only come from tellIfTableUnsaved.
    std::string before = vortest::screenRow(20);
    tellIfTableUnsaved();
    EXPECT_EQ(vortest::screenRow(20), before);
}

// A masters image and a board made from different seeds, so that either can be recognised in video
// memory.
class MastersScreen : public FilesTest {
protected:
    void SetUp() override {
        FilesTest::SetUp();
        mastersImage = imageOf(3);
        dir.write("MASTERS.IMG", mastersImage);
        board = filestest::videoPattern(1);
        std::copy(board.begin(), board.end(), screen.video);
    }
    std::string mastersImage, board;
};

TEST_F(MastersScreen, EntriesAtTheirPlacesOverTheImage) {
    // Place 1 has a name and a date too long for their fields, places 3 and 5 are empty, and place
    // 4 has a one-letter date.
    dir.write("SCORES.DAT", "1234,\"ABCDEFGHIJKLMNOPQRSTUV\",\"12-22-2026 noon\"\r\n350,\"Ann\",\"01-02-2026\"\r\n"
                            "0,\"\",\"\"\r\n7,\"Bo\",\"x\"\r\n0,\"\",\"\"\r\n");
    EXPECT_EQ(filestest::runUntilEnd(showMastersScreen).status, scripted::kScriptEnded);  // no click: still up
    // Each place stands 4 rows lower and 6 columns further right than the one before: place 1 at
    // row 6, column 10, place 4 at row 18, column 28. An attribute is the text colour plus 16
    // times the background, so names have 9 + 112 = 121.
    const struct {
        int row, column;
        const char* text;
        int attribute;
    } cells[] = {
        // Names and dates longer than their fields show their first 19 and 10 characters.
        {6, 10, "ABCDEFGHIJKLMNOPQRS", 9 + 16 * 7}, {6, 31, "1,234", 0 + 16 * 7}, {6, 38, "12-22-2026", 15 + 16 * 7},
        {10, 16, "Ann                ", 9 + 16 * 7}, {10, 37, "  350", 0 + 16 * 7}, {10, 44, "01-02-2026", 15 + 16 * 7},
        {18, 28, "Bo                 ", 9 + 16 * 7}, {18, 49, "    7", 0 + 16 * 7}, {18, 56, "x", 15 + 16 * 7},
    };
    for (const auto& cell : cells) {
        SCOPED_TRACE(cell.text);
        // The length of the text sets how many cells are compared. The blanks after Ann check that
        // a name is filled up to 19 cells, and those before 350 that a score is set to the right
        // in 5.
        EXPECT_EQ(vortest::screenText(cell.row, cell.column, static_cast<int>(std::string(cell.text).size())), cell.text);
        EXPECT_EQ(vortest::attrAt(cell.row, cell.column), cell.attribute);
    }
    // Empty places are not written: the image shows through on rows 14 and 22, and beside the fields.
    std::string shown = shownVideo();
    // On row 6 the name ends at column 28, the score starts at 31 and the date ends at 47, so
    // these cells lie just outside the fields.
    for (int column : {29, 30, 48}) {
        // A row is 80 cells of two bytes, character and attribute. Row 6, column 29 is 5 * 160 +
        // 28 * 2 = 856, and 863 in the image file, after its 7-byte header.
        size_t at = static_cast<size_t>((6 - 1) * 160 + (column - 1) * 2);
        EXPECT_EQ(shown.substr(at, 2), mastersImage.substr(7 + at, 2)) << "row 6, column " << column;
    }
    for (int row : {14, 22}) {
        size_t at = static_cast<size_t>((row - 1) * 160);
        EXPECT_TRUE(filestest::sameBytes(shown.substr(at, 160), mastersImage.substr(7 + at, 160)));
    }
    EXPECT_TRUE(filestest::sameBytes(shown.substr(0, 160 * 5), mastersImage.substr(7, 160 * 5)));
    // While the masters screen is up, the saved board is on disk; it is gone once a click has
    // brought the board back.
    EXPECT_TRUE(dir.exists("LASTSCRN.IMG"));
}

TEST_F(MastersScreen, AnyClickBringsTheBoardBackExactly) {
    for (int button : {0, 1, 2}) {
        SCOPED_TRACE(button);
        // The buttons click at columns 1, 31 and 61, so neither the place nor the button matters.
        // There is no reset between rounds: each starts from the board restored by the one before.
        scripted::click(1, 1 + 30 * button, button);
        EXPECT_EQ(filestest::runUntilEnd(showMastersScreen).lastLine, "returned");
        EXPECT_TRUE(filestest::sameBytes(shownVideo(), board));
        EXPECT_FALSE(dir.exists("LASTSCRN.IMG"));
    }
}

TEST_F(MastersScreen, WithoutScoresFileTheBareImage) {
    scripted::click(12, 40);
    scripted::Exit exit = filestest::runUntilEnd([] {
        showMastersScreen();
        // Reached only if the screen returned after the click; status 2 tells this apart from an
        // end of the program inside showMastersScreen.
        throw scripted::Exit{2, filestest::shownVideo()};
    });
    EXPECT_EQ(exit.status, 2);
    EXPECT_TRUE(filestest::sameBytes(shownVideo(), board));
    // Seen before the click: the display's last frame.
    EXPECT_TRUE(filestest::sameBytes(std::string(reinterpret_cast<const char*>(scripted::shownVideo()), kVideoBytes),
                                    mastersImage.substr(7)));
}

TEST_F(MastersScreen, MissingImageEndsTheProgram) {
    dir.remove("MASTERS.IMG");
    // With a click waiting, a screen that came up in spite of the missing image would return, and
    // the last line would be "returned" instead of the error.
    scripted::click(12, 40);
    scripted::Exit exit = filestest::runUntilEnd(showMastersScreen);
    EXPECT_EQ(exit.lastLine, "Error: Image file not found.");
    EXPECT_EQ(exit.status, 0);
}

}  // namespace
