// A name accepted at setup is kept in PLAYER.CFG for the next start; one that cannot be kept still
// plays, and the board's panel says why.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "board/layout.h"
#include "core/game_state.h"
#include "platform/file_system.h"
#include "platform/scripted/scripted.h"
#include "support/game_run.h"
#include "support/write_faults.h"

namespace {

using vortest::screenText;

// Queues keys for the setup's name prompt, runs the whole program, then judges the outcome by
// PLAYER.CFG, the game state and the text on screen. Keys go in after resetProgram and before
// runProgram; a further reset and run stands for the next start. The cases of a test share one
// directory, so they first put PLAYER.CFG into a known state. TearDown switches injected write
// faults off, so that they do not reach the next test.
class PlayerName : public testing::Test {
protected:
    void SetUp() override { vortest::resetProgram(); }
    void TearDown() override { failFileWritesForTest(false); }
    std::string panelLine(int line) const { return screenText(kPanelFirstRow + line, kPanelColumn, kPanelWidth); }
    vortest::GameDirectory dir;
};

TEST_F(PlayerName, AnAcceptedNameOtherThanTheConfiguredOneIsWrittenAndOfferedAgain) {
    const struct {
        const char* what;
        const char* before;  // nullptr: no PLAYER.CFG
        // A return accepts what the prompt holds. In the \b\r\r case the first return meets an
        // emptied name and brings Ann back; the second accepts it.
        const char* keys;
        // A rewritten name line ends in \r\n while the text around it keeps its own line ends.
        // "Ann\n" staying as it is shows that accepting the configured name rewrites nothing.
        const char* after;   // nullptr: no PLAYER.CFG
        const char* offered;  // at the next start
    } cases[] = {
        {"a new name", "Ann\r\n", "Bo\r", "Bo\r\n", "Bo"},
        {"no file yet", nullptr, "Bo\r", "Bo\r\n", "Bo"},
        {"comments and later lines kept", "; mine\r\n;x\nAnn\r\nlater\r\n", "Bo\r", "; mine\r\n;x\nBo\r\nlater\r\n",
         "Bo"},
        {"comments only", ";only\n", "Bo\r", ";only\nBo\r\n", "Bo"},
        {"a last comment without line end", ";only", "Bo\r", ";only\r\nBo\r\n", "Bo"},
        {"an empty name line", "\r\nZed\r\n", "Bo\r", "Bo\r\nZed\r\n", "Bo"},
        {"blanks kept", "Ann\r\n", " B o \r", " B o \r\n", " B o "},
        {"the configured name accepted", "Ann\r\n", "\r", "Ann\r\n", "Ann"},
        {"the configured name typed again", "Ann\n", "Ann\r", "Ann\n", "Ann"},
        {"an emptied name brings the configured one back", "Ann\r\n", "\b\r\r", "Ann\r\n", "Ann"},
        {"John Doe from no file is not written", nullptr, "\r", nullptr, "John Doe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        vortest::resetProgram();
        dir.remove("PLAYER.CFG");
        if (c.before) dir.write("PLAYER.CFG", c.before);
        scripted::type(c.keys);
        vortest::runProgram();
        EXPECT_EQ(dir.exists("PLAYER.CFG"), c.after != nullptr);
        // A missing file reads as empty here, so its existence is checked separately.
        EXPECT_EQ(dir.read("PLAYER.CFG"), c.after ? c.after : "");
        vortest::resetProgram();
        // No keys are queued for this run, so the prompt is still up with the name it offers.
        vortest::runProgram();
        // Bo is compared as Bo and 17 blanks, so remains of a longer name in the field would fail.
        EXPECT_EQ(screenText(5, 44, 19), (std::string(c.offered) + std::string(19, ' ')).substr(0, 19));
    }
}

TEST_F(PlayerName, ANameThatCannotBeKeptPlaysAndThePanelSaysWhy) {
    const struct {
        int error;       // 0: the write does not fail
        const char* typed;
        const char* why;
    } cases[] = {
        {ENOSPC, "Bo", "(PLAYER.CFG: the disk is full.)"},
        {EACCES, "Bo", "(PLAYER.CFG: VOR may not write there.)"},
        {EROFS, "Bo", "(PLAYER.CFG: it is on a read-only disk.)"},
        {EIO, "Bo", "(PLAYER.CFG: an input/output error.)"},
        {EINVAL, "Bo", "(PLAYER.CFG could not be written.)"},
        {0, ";Bo", "(In PLAYER.CFG a ; starts a comment.)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        vortest::resetProgram();
        dir.write("PLAYER.CFG", "Ann\r\n");
        // With 0 no fault is set: ;Bo is turned down for its content, as it would read back as a
        // comment.
        if (c.error) failFileWritesForTest("PLAYER.CFG", WriteStep::write, c.error);
        scripted::type(std::string(c.typed) + "\r");
        vortest::runProgram();
        failFileWritesForTest(false);
        EXPECT_EQ(game.playerName, c.typed);
        EXPECT_NE(vortest::screenRow(kBoardNameRow).find(c.typed), std::string::npos);
        EXPECT_EQ(panelLine(0), "Your name could not be kept for the next");
        EXPECT_EQ(panelLine(2).substr(0, std::string(c.why).size()), c.why);
        // Whether the write failed or was not made, the old name must survive whole.
        EXPECT_EQ(dir.read("PLAYER.CFG"), "Ann\r\n");
    }
}

// A saved game under the new name is resumed first; the panel's word on the name comes after it.
TEST_F(PlayerName, TheWordOnANameNotKeptComesAfterAResumedGame) {
    dir.write("PLAYER.CFG", "Ann\r\n");
    scripted::type("Bo\r");
    scripted::click(13, 40, 0, 1);  // ROLL
    scripted::click(14, 70, 0, 5);  // QUIT
    scripted::click(22, 40, 0, 1);  // YES
    vortest::runProgram();
    ASSERT_TRUE(dir.exists("GAMESAVE.0"));
    vortest::resetProgram();
    // The first run wrote Bo. Ann is put back so that typing Bo needs a write again; otherwise
    // nothing would be written and the fault below would not be met.
    dir.write("PLAYER.CFG", "Ann\r\n");
    failFileWritesForTest("PLAYER.CFG", WriteStep::create, EACCES);
    scripted::type("Bo\r");
    vortest::runProgram();
    EXPECT_FALSE(dir.exists("GAMESAVE.0"));  // resumed
    EXPECT_EQ(panelLine(2).substr(0, 38), "(PLAYER.CFG: VOR may not write there.)");
}

}  // namespace
