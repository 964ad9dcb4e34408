// Whole games whose files cannot be written: a save that fails gives the board back and a second
// QUIT saves; a stop's failed save says why on its way out; a masters table not written is told.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "platform/file_system.h"
#include "platform/scripted/scripted.h"
#include "screen/text_screen.h"
#include "support/board_clicks.h"
#include "support/full_game.h"
#include "support/game_run.h"
#include "support/write_faults.h"

namespace {

using vortest::screenText;

using vortest::clickBox;
using vortest::clickCell;
using vortest::roll;
// Plays scripted games while writes to one file are made to fail, then checks the screen, the
// files left behind and the game state. Throws, clicks and keys are queued first and are played by
// vortest::runProgram, so the fault must be set before that call. A test that plays more than one
// game calls resetProgram between them and queues Enter again to get past player setup.
std::string panel(int row) { return screenText(row, 39, 40); }

class FailedWrites : public testing::Test {
protected:
    void SetUp() override {
        vortest::resetProgram();
        scripted::key("\r");
    }
    // Runs after a failed assertion as well, so a fault cannot leak into the next test.
    void TearDown() override { failFileWritesForTest(false); }
    vortest::GameDirectory dir;
};

TEST_F(FailedWrites, AfterAFailedSaveTheGameGoesOnAndQuitSavesItAgain) {
    roll({6, 6, 5, 5, 1});
    vortest::runProgram();
    // The reference picture: the same throw with no QUIT after it.
    std::string beforeQuit(reinterpret_cast<const char*>(screen.video), kVideoBytes);

    vortest::resetProgram();
    scripted::key("\r");
    // The last argument limits the fault to one failure. The third game below depends on this,
    // since its second QUIT must succeed under the same setting.
    failFileWritesForTest("GAMESAVE.0", WriteStep::write, ENOSPC, 1);
    roll({6, 6, 5, 5, 1});
    clickCell(13, 72);  // QUIT
    clickCell(22, 42);  // YES: the state file cannot be written
    vortest::runProgram();
    EXPECT_FALSE(dir.exists("GAMESAVE.0"));
    EXPECT_FALSE(dir.exists("BRDSAVE.0"));
    // Compared inside EXPECT_TRUE so that a mismatch prints the message and not the whole of video
    // memory.
    EXPECT_TRUE(std::string(reinterpret_cast<const char*>(screen.video), kVideoBytes) == beforeQuit)
        << "the board, its panel included, is not as it was before QUIT";
    // One of the three throws was used before QUIT, and the failed save must not cost or give back
    // another.
    EXPECT_EQ(game.rollsLeft, 2);

    vortest::resetProgram();
    scripted::key("\r");
    failFileWritesForTest("GAMESAVE.0", WriteStep::write, ENOSPC, 1);
    roll({6, 6, 5, 5, 1});
    clickCell(13, 72);
    clickCell(22, 42);
    clickCell(13, 72);  // QUIT again, once the disk has room
    clickCell(22, 42);
    scripted::Exit exit = vortest::runProgram();
    EXPECT_EQ(exit.lastLine, "Thank you for playing VOR.");
    EXPECT_TRUE(dir.exists("GAMESAVE.0"));
    EXPECT_TRUE(dir.exists("BRDSAVE.0"));
}

TEST_F(FailedWrites, AStopWhoseSaveFailsSaysWhyOnItsWayOut) {
    // No failure count is given here, unlike in the test above, where one save has to succeed
    // later.
    failFileWritesForTest("GAMESAVE.0", WriteStep::write, ENOSPC);
    roll({6, 6, 5, 5, 1});
    scripted::hangUp(vortest::kClickPause);
    scripted::Exit exit = vortest::runProgram();
    EXPECT_EQ(exit.status, 1);
    EXPECT_EQ(exit.lastLine, "VOR could not save the game: the disk is full.");
    EXPECT_FALSE(dir.exists("GAMESAVE.0"));
    EXPECT_FALSE(dir.exists("BRDSAVE.0"));
}

TEST_F(FailedWrites, AMastersTableThatCannotBeWrittenIsToldInOneLine) {
    const struct {
        WriteStep step;
        int error;
        const char* line;
    } cases[] = {
        {WriteStep::write, ENOSPC, "Disk full: the masters table not saved. "},
        {WriteStep::create, EROFS, "Read-only: the masters table not saved. "},
        {WriteStep::rename, EIO, "I/O error: the masters table not saved. "},
    };
    // One real entry and four empty ones. The finished game scores far more than 120, so the table
    // does change in memory and a write is due.
    const std::string old = "120,\"Bo\",\"01-01-2026\"\r\n0,\"\",\"\"\r\n0,\"\",\"\"\r\n0,\"\",\"\"\r\n0,\"\",\"\"\r\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        vortest::resetProgram();
        scripted::key("\r");
        dir.write("SCORES.DAT", old);
        failFileWritesForTest("SCORES.DAT", c.step, c.error);
        for (int column = 1; column <= 3; ++column) {
            for (const vortest::Turn& turn : vortest::kColumnTurns) {
                roll(turn.dice);
                clickBox(turn.row, column);
            }
        }
        vortest::runProgram();
        failFileWritesForTest(false);
        EXPECT_EQ(game.gameOver, kTrue);
        EXPECT_EQ(panel(16), "Congratulations, your score has made you");
        EXPECT_EQ(panel(18), "    CLICK ON `ROLL' FOR ANOTHER GAME    ");
        EXPECT_EQ(screenText(20, 39, 40), c.line);
        // The old table must survive whole at whichever step the write fails, even at the final
        // rename.
        EXPECT_EQ(dir.read("SCORES.DAT"), old);
    }
}

}  // namespace
