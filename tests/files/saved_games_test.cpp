// Saved games: the state file byte for byte, the start-up scan, the save on quit, and the save
// without a question.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "board/messages.h"
#include "files/files_fixture.h"
#include "files/saved_games.h"
#include "files/side_screen.h"
#include "files/state_file.h"
#include "support/file_calls.h"
#include "support/write_faults.h"

namespace {

using filestest::FilesTest;
using filestest::imageOf;
using filestest::runUntilEnd;
using filestest::shownVideo;

// Drives resuming, saving on quit and saving without a question, and compares the slot files
// GAMESAVE.n and BRDSAVE.n, the game state and the screen with what was set up. One list of 51
// numbers, in the order of the state file's lines, links the helpers: stateFile writes it out,
// putInGame loads it into the game and expectInGame reads it back. The fixture supplies the player
// Ann and a known board. resetProgram stands for a new start, after which the name has to be set
// again. Calls that may end the program go through runUntilEnd.
constexpr const char* kFarewell = "Thank you for playing VOR.";

// The numbers of lines 2..52 of a game in play: Ones of column 1 holds 3, a bonus roll, a throw.
std::vector<int> playedNumbers() {
    // 14 rows times 3 columns, one column after the other. Index i stands on line i + 2 of the
    // file, behind the name.
    std::vector<int> numbers(42, -1);
    numbers[0] = 3;
    // In order: 100 bonus points, the dice 3 1 4 1 5, 2 rolls left, turn count 5 and Quintro count
    // 1, which makes 51 numbers.
    numbers.insert(numbers.end(), {100, 3, 1, 4, 1, 5, 2, 5, 1});
    return numbers;
}

// The line end can be chosen so that a file with bare line feeds can be built as well.
std::string stateFile(const std::string& name, const std::vector<int>& numbers, const char* end = "\r\n") {
    std::string file = name + end;
    for (int number : numbers) file += std::to_string(number) + end;
    return file;
}

void putInGame(const std::vector<int>& numbers) {
    // Rows and columns count from 1. Index 12 lands in row 13 of column 1, and index 14 in row 1
    // of column 2.
    for (int i = 0; i < 42; ++i) game.scoreCard[i % 14 + 1][i / 14 + 1] = static_cast<int16_t>(numbers[static_cast<size_t>(i)]);
    game.bonusPoints = static_cast<int16_t>(numbers[42]);
    // Die 1 comes from index 43, just behind the bonus points at 42.
    for (int die = 1; die <= 5; ++die) game.dice[die] = static_cast<int16_t>(numbers[static_cast<size_t>(42 + die)]);
    game.rollsLeft = static_cast<int16_t>(numbers[48]);
    game.turnCount = static_cast<int16_t>(numbers[49]);
    game.quintroCount = static_cast<int16_t>(numbers[50]);
}

// Collects the state in the same order as putInGame spreads it and compares once, so a failure
// prints both full lists. A change of order in one helper has to be made in the other.
void expectInGame(const std::vector<int>& numbers) {
    std::vector<int> held;
    for (int i = 0; i < 42; ++i) held.push_back(game.scoreCard[i % 14 + 1][i / 14 + 1]);
    held.push_back(game.bonusPoints);
    for (int die = 1; die <= 5; ++die) held.push_back(game.dice[die]);
    held.insert(held.end(), {game.rollsLeft, game.turnCount, game.quintroCount});
    EXPECT_EQ(held, numbers);
}

// Keeps a copy of the board it draws, so that tests can tell whether a saved image or a restored
// screen is that board byte for byte. The base SetUp has to run first, since the name and the
// screen are laid over what it prepares.
class SavedGames : public FilesTest {
protected:
    void SetUp() override {
        FilesTest::SetUp();
        game.playerName = "Ann";
        board = filestest::videoPattern(1);
        std::copy(board.begin(), board.end(), screen.video);
    }
    // The seed gives the slot a board image of its own, by which a test recognises the slot that
    // was loaded or touched.
    void writeSlot(int slot, const std::string& state, int seed) {
        dir.write("GAMESAVE." + std::to_string(slot), state);
        dir.write("BRDSAVE." + std::to_string(slot), imageOf(seed));
    }
    // Answers message 8: the click is the answer; answerYes is set as the click sets it.
    void answerQuitQuestion(bool yes) {
        game.answerYes = yes ? kTrue : kFalse;
        scripted::click(22, yes ? 40 : 50);
    }
    std::string board;
};

TEST_F(SavedGames, StateFileAndBoardImageByteForByte) {
    putInGame(playedNumbers());
    ASSERT_TRUE(saveWithoutAsking());
    std::string minusOnes;
    for (int i = 0; i < 41; ++i) minusOnes += "-1\r\n";
    // The 3 of the first box, 41 boxes not filled, then the nine closing numbers, with \r\n behind
    // the last one too.
    EXPECT_EQ(dir.read("GAMESAVE.0"), "Ann\r\n3\r\n" + minusOnes + "100\r\n3\r\n1\r\n4\r\n1\r\n5\r\n2\r\n5\r\n1\r\n");
    std::string image = dir.read("BRDSAVE.0");
    // A header of 7 bytes and 16384 bytes of video memory.
    EXPECT_EQ(image.size(), 16391u);
    EXPECT_TRUE(filestest::sameBytes(image, filestest::kImageHeader + board));
}

TEST_F(SavedGames, ScanResumesTheLowestSlotOfThePlayerAndLeavesTheRestAlone) {
    std::vector<int> first = playedNumbers(), second = playedNumbers();
    // Makes the second game differ from the first, so that expectInGame can tell which of the two
    // was resumed. 50 is a value the Quintro row accepts.
    second[12] = 50;  // Quintro of column 1
    second[50] = 2;
    const std::string bob = stateFile("Bob", playedNumbers());
    writeSlot(0, bob, 20);
    writeSlot(3, bob, 23);
    writeSlot(5, stateFile("Ann", first), 25);
    writeSlot(7, stateFile("Ann", second), 27);
    // Differs from Ann in case alone, and so belongs to another player.
    writeSlot(8, stateFile("ann", second), 28);

    ASSERT_TRUE(resumeSavedGame());
    expectInGame(first);
    // The first 7 bytes of an image are its header; what follows is compared with the screen.
    EXPECT_TRUE(filestest::sameBytes(shownVideo(), imageOf(25).substr(7)));
    EXPECT_GE(scripted::now(), 1.0);  // the pause behind message 10
    // Resuming uses the slot up: both files are gone, and so the next scan gets as far as slot 7.
    EXPECT_FALSE(dir.exists("GAMESAVE.5") || dir.exists("BRDSAVE.5"));
    for (int slot : {0, 3}) {
        EXPECT_EQ(dir.read("GAMESAVE." + std::to_string(slot)), bob);
        EXPECT_TRUE(filestest::sameBytes(dir.read("BRDSAVE." + std::to_string(slot)), imageOf(20 + slot)));
    }

    vortest::resetProgram();
    game.playerName = "Ann";
    ASSERT_TRUE(resumeSavedGame());
    expectInGame(second);
    EXPECT_EQ(game.slot, 7);

    vortest::resetProgram();
    game.playerName = "Ann";
    EXPECT_FALSE(resumeSavedGame());
    // With no game found there is no message and no pause, so the clock has not moved.
    EXPECT_EQ(scripted::now(), 0.0);
    EXPECT_TRUE(dir.exists("GAMESAVE.8"));
}

TEST_F(SavedGames, EveryNameFindsItsGameAgain) {
    // Blanks at the ends, commas and quotes are what a reader that trims or splits its input would
    // change. The name has to come back exactly, or the scan would not take the game for this
    // player's.
    for (const char* name : {"Ann", " Ann", "Ann ", "Al, Jr", "\"Q\" Bee", "\"", "a,b,c"}) {
        SCOPED_TRACE(name);
        vortest::resetProgram();
        game.playerName = name;
        putInGame(playedNumbers());
        ASSERT_TRUE(saveWithoutAsking());
        // Clears the game between saving and resuming, so the numbers checked below can come from
        // the file alone. The resume also empties the slot for the next name.
        vortest::resetProgram();
        game.playerName = name;
        ASSERT_TRUE(resumeSavedGame());
        expectInGame(playedNumbers());
    }
}

TEST_F(SavedGames, DamagedStateFilesArePassedOverUntouched) {
    const struct {
        const char* what;
        size_t line;  // 2..52
        const char* value;
    } cases[] = {
        {"not a number", 2, "x"},         {"above 16 bits", 20, "40000"},  {"a blank inside", 3, "1 2"},
        {"Ones can't give 7", 2, "7"},    {"Sixes can't give 20", 7, "20"}, {"Two Pair can't give 8", 8, "8"},
        {"Full House gives 25 only", 11, "20"}, {"Quintro gives 50 only", 14, "25"},
        {"Chance is never 0", 15, "0"},   {"a box below -1", 30, "-2"},    {"a die of 7", 45, "7"},
        {"a die below 0", 49, "-1"},      {"four rolls left", 50, "4"},    {"a negative turn count", 51, "-1"},
        {"a negative Quintro count", 52, "-3"}, {"negative bonus points", 44, "-100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        vortest::resetProgram();
        game.playerName = "Ann";
        std::vector<std::string> lines = {"Ann"};
        for (int number : playedNumbers()) lines.push_back(std::to_string(number));
        // One line is spoiled and the other 51 stay valid, so the rejection is due to that line.
        lines[c.line - 1] = c.value;
        std::string damaged;
        for (const std::string& line : lines) damaged += line + "\r\n";
        writeSlot(1, damaged, 21);
        // The good game sits in a higher slot, so the scan meets the damaged one first and has to
        // go on past it. It is written for each case because the resume deletes it.
        writeSlot(4, stateFile("Ann", playedNumbers()), 24);
        ASSERT_TRUE(resumeSavedGame());
        EXPECT_EQ(game.slot, 4);
        // A file that cannot be used is neither deleted nor altered, and its board image stays as
        // well.
        EXPECT_EQ(dir.read("GAMESAVE.1"), damaged);
        EXPECT_TRUE(filestest::sameBytes(dir.read("BRDSAVE.1"), imageOf(21)));
    }
}

TEST_F(SavedGames, ScoresEveryRowCanGive) {
    const struct {
        int row;
        // Limits follow from five dice. Ones reach 5 at most; row 7 runs from 1+1+2+2+3 = 9 to
        // 6+6+5+5+4 = 26; Chance lies between 5 and 30 and cannot be 0. The -1 of row 1 is a box
        // not filled.
        std::vector<int> fit, misfit;
    } rows[] = {
        {1, {-1, 0, 1, 5}, {6, -2}},        {2, {0, 2, 10}, {3, 12}},       {6, {0, 6, 30}, {5, 36}},
        {7, {0, 9, 26}, {8, 27, 5}},        {8, {0, 5, 30}, {4, 31}},       {9, {0, 5, 30}, {31}},
        {10, {0, 25}, {5, 30}},             {11, {0, 30}, {40}},            {12, {0, 40}, {30}},
        {13, {0, 50}, {5, 25}},             {14, {5, 30}, {0, 4, 31}},
    };
    for (const auto& r : rows) {
        for (int value : r.fit) EXPECT_TRUE(boxValueFits(r.row, static_cast<int16_t>(value))) << r.row << ": " << value;
        for (int value : r.misfit) EXPECT_FALSE(boxValueFits(r.row, static_cast<int16_t>(value))) << r.row << ": " << value;
    }
}

TEST_F(SavedGames, BareLineFeedsAndShortFiles) {
    writeSlot(2, stateFile("Ann", playedNumbers(), "\n"), 22);
    ASSERT_TRUE(resumeSavedGame());
    expectInGame(playedNumbers());

    // Cut short behind the dice: the rest keeps its program-start value and the resume goes on.
    vortest::resetProgram();
    game.playerName = "Ann";
    std::vector<int> numbers = playedNumbers();
    // Keeps indexes 0 to 47: the boxes, the bonus points and the five dice.
    numbers.resize(48);
    writeSlot(2, stateFile("Ann", numbers), 22);
    ASSERT_TRUE(resumeSavedGame());
    // Rolls left, turn count and Quintro count are missing from the file and keep the 0 that
    // resetProgram gave them.
    numbers.insert(numbers.end(), {0, 0, 0});
    expectInGame(numbers);
}

TEST_F(SavedGames, AMissingBoardImageEndsTheProgramAndEmptiesTheSlot) {
    dir.write("GAMESAVE.6", stateFile("Ann", playedNumbers()));
    // This resume ends the program instead of returning, so it has to run inside runUntilEnd.
    scripted::Exit exit = runUntilEnd([] { resumeSavedGame(); });
    EXPECT_EQ(exit.lastLine, "Error: Image file not found.");
    // The state file goes even though the resume fails; if it stayed, the next start would end
    // with the same error.
    EXPECT_FALSE(dir.exists("GAMESAVE.6"));
}

TEST_F(SavedGames, ADamagedBoardImagePassesTheSlotOverWithBothFilesKept) {
    const std::string header = imageOf(23).substr(0, 7);
    // A damaged image is handled differently from a missing one: the scan goes on to the next
    // slot. The last case passes a length because its bytes include zeros, which would otherwise
    // end the string early.
    const struct {
        const char* what;
        std::string board;
    } cases[] = {
        {"cut short", imageOf(23).substr(0, 9000)},
        {"shorter than its header", header.substr(0, 4)},
        {"running past video memory", std::string("\xFD\x00\xB8\x00\x3F\x00\x10", 7) + std::string(4096, 'x')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        vortest::resetProgram();
        game.playerName = "Ann";
        std::copy(board.begin(), board.end(), screen.video);
        std::string state = stateFile("Ann", playedNumbers());
        dir.write("GAMESAVE.2", state);
        dir.write("BRDSAVE.2", c.board);
        // A sound game further on shows that the scan continues.
        writeSlot(5, stateFile("Ann", playedNumbers()), 25);
        ASSERT_TRUE(resumeSavedGame());
        EXPECT_EQ(game.slot, 5);
        EXPECT_EQ(dir.read("GAMESAVE.2"), state);
        EXPECT_EQ(dir.read("BRDSAVE.2"), c.board);
        // The screen is wholly that of slot 5, with nothing left over from the damaged image.
        EXPECT_TRUE(filestest::sameBytes(shownVideo(), imageOf(25).substr(7)));
    }
}

TEST_F(SavedGames, QuitSavesIntoTheFirstFreeSlot) {
    const std::string bob = stateFile("Bob", playedNumbers());
    dir.write("GAMESAVE.0", bob);
    std::filesystem::create_directory(dir.path() + "/GAMESAVE.1");  // cannot be read: taken
    dir.write("GAMESAVE.2", bob);                                    // taken without a board image
    // A board image alone does not make a slot taken, so slot 3 is the first free one and this
    // file is overwritten.
    dir.write("BRDSAVE.3", "left behind by a failed save");
    putInGame(playedNumbers());
    answerQuitQuestion(true);
    scripted::Exit exit = runUntilEnd(saveOnQuit);
    EXPECT_EQ(exit.lastLine, kFarewell);
    EXPECT_EQ(dir.read("GAMESAVE.3"), stateFile("Ann", playedNumbers()));
    // The image equals the board from before the question, without a trace of the message.
    EXPECT_TRUE(filestest::sameBytes(dir.read("BRDSAVE.3"), filestest::kImageHeader + board));
    EXPECT_EQ(dir.read("GAMESAVE.0"), bob);
    EXPECT_EQ(dir.read("GAMESAVE.2"), bob);
    // Slot 2 had no board image and must not get one.
    EXPECT_FALSE(dir.exists("BRDSAVE.2"));
}

// Whether every unlink in `calls` is followed by a sync of the directory before the next call: a
// file system that may reorder its metadata then keeps the deletions in the order they were made.
void expectEveryUnlinkSynced(const std::vector<std::string>& calls, const std::string& directory) {
    for (size_t at = 0; at < calls.size(); ++at) {
        // rfind with position 0 tests for the prefix only.
        if (calls[at].rfind("unlink ", 0) != 0) continue;
        // An unlink that is the last call fails too, because nothing after it could have synced
        // the directory.
        EXPECT_TRUE(at + 1 < calls.size() && calls[at + 1] == "fsync " + directory + "/")
            << calls[at] << " is not followed by a sync of the directory";
    }
}

// A resume deletes the state file and then the board image, each on disk before the next step; NO
// deletes the board image just written, and that too is on disk before the program ends.
TEST_F(SavedGames, DeletionsAreSyncedBeforeTheGameGoesOn) {
    writeSlot(0, stateFile("Ann", playedNumbers()), 20);
    // Started after the slot is written, so that the list holds the resume's calls and not those
    // of the setup.
    vortest::recordFileCalls(true);
    ASSERT_TRUE(resumeSavedGame());
    std::vector<std::string> resumed = vortest::recordedFileCalls();
    vortest::recordFileCalls(false);
    // The player's record takes note of the resume once the slot is gone.
    auto record = std::find_if(resumed.begin(), resumed.end(),
                               [](const std::string& call) { return call.find(".REC") != std::string::npos; });
    EXPECT_NE(record, resumed.end());
    // Cuts the list at the first call on the record file. If there is none, the range is empty and
    // the comparison below still runs.
    resumed.erase(record, resumed.end());
    // The recorded calls name the directory by its resolved path, so links in the test path have
    // to be resolved before comparing.
    std::string directory = std::filesystem::canonical(dir.path()).string();
    // The state file goes first. If the program stopped in between, a lone board image would
    // remain, which leaves the slot free; a lone state file would end the next start with an
    // error.
    const std::vector<std::string> expected = {"unlink GAMESAVE.0", "fsync " + directory + "/", "unlink BRDSAVE.0",
                                               "fsync " + directory + "/"};
    EXPECT_EQ(resumed, expected);
}

TEST_F(SavedGames, TheDeletionAfterNoIsSynced) {
    putInGame(playedNumbers());
    answerQuitQuestion(false);
    vortest::recordFileCalls(true);
    runUntilEnd(saveOnQuit);
    std::vector<std::string> answeredNo = vortest::recordedFileCalls();
    vortest::recordFileCalls(false);
    // Without this the check below would pass on a list with no unlink in it.
    EXPECT_NE(std::find(answeredNo.begin(), answeredNo.end(), "unlink BRDSAVE.0"), answeredNo.end())
        << testing::PrintToString(answeredNo);
    expectEveryUnlinkSynced(answeredNo, std::filesystem::canonical(dir.path()).string());
}

TEST_F(SavedGames, NoLeavesNothingOfTheSlot) {
    putInGame(playedNumbers());
    answerQuitQuestion(false);
    scripted::Exit exit = runUntilEnd(saveOnQuit);
    EXPECT_EQ(exit.lastLine, kFarewell);
    EXPECT_FALSE(dir.exists("GAMESAVE.0") || dir.exists("BRDSAVE.0"));
}

// A save that fails at any step: nothing of the game is left in the slot, the panel says why, and
// the board comes back as it was before QUIT, so that the player can play on or QUIT again.
TEST_F(SavedGames, AFailedSaveSaysWhyAndGivesTheBoardBack) {
    const struct {
        const char* file;
        WriteStep step;
        int error;
        // Padded to 40 characters, the width read from the panel, so remains of an earlier message
        // would show up as a difference.
        const char* reason;
    } cases[] = {
        {"GAMESAVE.0", WriteStep::write, ENOSPC, "the disk is full.                       "},
        {"GAMESAVE.0", WriteStep::sync, EIO, "the disk reported an input/output error."},
        {"GAMESAVE.0", WriteStep::rename, EIO, "the disk reported an input/output error."},
        {"GAMESAVE.0", WriteStep::syncDirectory, EIO, "the disk reported an input/output error."},
        {"GAMESAVE.0", WriteStep::create, EACCES, "VOR may not write in its directory.     "},
        {"GAMESAVE.0", WriteStep::create, EROFS, "its directory is on a read-only disk.   "},
        {"GAMESAVE.0", WriteStep::rename, EXDEV, "the file could not be written.          "},
        {"BRDSAVE.0", WriteStep::write, ENOSPC, "the disk is full.                       "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.reason);
        vortest::resetProgram();
        pointerReset();
        game.playerName = "Ann";
        std::copy(board.begin(), board.end(), screen.video);
        putInGame(playedNumbers());
        failFileWritesForTest(c.file, c.step, c.error);
        // The board image is written before the question is put. When that write fails no question
        // follows, so no answer is queued.
        if (std::string(c.file) == "GAMESAVE.0") answerQuitQuestion(true);
        scripted::Exit exit = runUntilEnd(saveOnQuit);
        failFileWritesForTest(false);
        // runUntilEnd reports this when the function comes back instead of ending the program.
        EXPECT_EQ(exit.lastLine, "returned");
        // Holds for the directory sync as well, which comes after the rename: a file already in
        // place has to be taken away again.
        EXPECT_FALSE(dir.exists("GAMESAVE.0"));
        EXPECT_FALSE(dir.exists("BRDSAVE.0"));
        EXPECT_FALSE(anyTemporaryLeft());
        EXPECT_TRUE(filestest::sameBytes(shownVideo(), board));
        expectInGame(playedNumbers());
        // What the display showed during the pause.
        auto shownText = [](int row) {
            // A row is 80 cells of two bytes, character first, so 38 * 2 leads to column 39. Row
            // 16 starts reading at byte 2476. The scripted:: prefix is needed because plain
            // shownVideo means the one from filestest here.
            const uint8_t* video = scripted::shownVideo() + (row - 1) * 160 + 38 * 2;
            std::string text;
            for (int k = 0; k < 40; ++k) text.push_back(static_cast<char>(video[2 * k]));
            return text;
        };
        EXPECT_EQ(shownText(16), "Sorry, this game could not be saved:    ");
        EXPECT_EQ(shownText(17), c.reason);
        EXPECT_EQ(shownText(18), "Play on, or QUIT again to retry.        ");
        // The message stays up for at least three seconds before the board returns.
        EXPECT_GE(scripted::now(), 3.0);
    }
}

TEST_F(SavedGames, AllTenSlotsTakenTouchesNothing) {
    std::vector<std::string> before;
    for (int slot = 0; slot < 10; ++slot) {
        // Names and seeds differ from slot to slot, so files that were swapped or overwritten
        // would be noticed.
        writeSlot(slot, stateFile("Bob" + std::to_string(slot), playedNumbers()), 30 + slot);
        before.push_back(dir.read("GAMESAVE." + std::to_string(slot)));
    }
    putInGame(playedNumbers());
    answerQuitQuestion(true);
    scripted::Exit exit = runUntilEnd(saveOnQuit);
    EXPECT_EQ(exit.lastLine, kFarewell);
    EXPECT_FALSE(scripted::tones().empty());  // the warning's tune
    for (int slot = 0; slot < 10; ++slot) {
        EXPECT_EQ(dir.read("GAMESAVE." + std::to_string(slot)), before[static_cast<size_t>(slot)]);
        EXPECT_TRUE(filestest::sameBytes(dir.read("BRDSAVE." + std::to_string(slot)), imageOf(30 + slot)));
    }
    // With no slot free the save without a question reports failure as well.
    EXPECT_FALSE(saveWithoutAsking());
}

TEST_F(SavedGames, SlotsFullMessageInThePanel) {
    showMessage(kMessageSlotsFull);
    EXPECT_EQ(vortest::screenText(16, 39, 40), "Sorry, all ten save slots are in use, so");
    EXPECT_EQ(vortest::screenText(17, 39, 40), "this game cannot be saved.              ");
    // The message has two lines; the third row must be blank so that no older text stays under it.
    EXPECT_EQ(vortest::screenText(18, 39, 40), std::string(40, ' '));
    // White, 15, on blue, 1, with the background in the upper four bits: 31.
    for (int row : {16, 17, 18}) EXPECT_EQ(vortest::attrAt(row, 39), 15 + 16 * 1);
}

TEST_F(SavedGames, SaveWithoutAsking) {
    const struct {
        const char* what;
        bool thrown, over, failWrites;
        bool saved;
    } cases[] = {
        {"an unfinished game", true, false, false, true},
        {"nothing thrown yet", false, false, false, false},
        {"a finished game", true, true, false, false},
        {"writes failing", true, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // An earlier case may have saved into slot 1. Bob holds slot 0, so a save in this case has
        // to go to slot 1.
        dir.remove("GAMESAVE.1");
        dir.remove("BRDSAVE.1");
        dir.write("GAMESAVE.0", stateFile("Bob", playedNumbers()));
        putInGame(playedNumbers());
        // A first die of 0 stands for a turn in which nothing has been thrown. putInGame sets it
        // again for the next case.
        if (!c.thrown) game.dice[1] = 0;
        game.gameOver = c.over ? kTrue : kFalse;
        failFileWritesForTest(c.failWrites);
        EXPECT_EQ(saveWithoutAsking(), c.saved);
        failFileWritesForTest(false);
        EXPECT_EQ(dir.exists("GAMESAVE.1"), c.saved);
        EXPECT_EQ(dir.exists("BRDSAVE.1"), c.saved);
        EXPECT_FALSE(anyTemporaryLeft());
        EXPECT_EQ(scripted::now(), 0.0);  // no message, no pause
    }
}

TEST_F(SavedGames, SaveWithoutAskingKeepsTheBoardBehindASideScreen) {
    dir.write("HELP.PG1", imageOf(9));
    // The help page now covers the screen, so saving what is in video memory would store the page
    // instead of the board.
    openSideScreen("HELP.PG1", Operation::showHelp);
    putInGame(playedNumbers());
    ASSERT_TRUE(saveWithoutAsking());
    // The board from before the side screen is what gets saved.
    EXPECT_TRUE(filestest::sameBytes(dir.read("BRDSAVE.0"), filestest::kImageHeader + board));
    EXPECT_TRUE(filestest::sameBytes(shownVideo(), imageOf(9).substr(7)));  // the help page stays up
}

}  // namespace
