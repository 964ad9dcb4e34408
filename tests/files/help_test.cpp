// The help viewer: paging through the nine pages, the button edges, and the board brought back.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <utility>
#include <vector>

#include "files/files_fixture.h"
#include "files/help.h"
#include "support/write_faults.h"

namespace {

using filestest::FilesTest;
using filestest::shownVideo;

// Page n carries the digit n in its first cell, so the page on the screen can be read there.
std::string helpPage(int page) {
    // Seeds 11 to 19 keep the pages different from each other and from the board, which uses seed
    // 1.
    std::string image = filestest::imageOf(10 + page);
    // The image starts with a 7-byte header, so byte 7 is the character at row 1, column 1, where
    // pageShown reads it.
    image[7] = static_cast<char>('0' + page);
    return image;
}

class Help : public FilesTest {
protected:
    // The base set-up resets the program first; the board is copied into video memory after that,
    // so it is what showHelp finds on the screen and has to bring back.
    void SetUp() override {
        FilesTest::SetUp();
        for (int page = 1; page <= 9; ++page) dir.write("HELP.PG" + std::to_string(page), helpPage(page));
        board = filestest::videoPattern(1);
        std::copy(board.begin(), board.end(), screen.video);
    }
    // Gives a page number only while a help page is up; over the board the first cell holds an
    // arbitrary pattern byte.
    int pageShown() const { return readChar(1, 1) - '0'; }
    std::string board;
};

using Click = std::pair<int, int>;  // row, column
// The buttons fill rows 23 to 25: Prev columns 23 to 34, Quit 35 to 46, Next 47 to 58. The cases
// below click on these edges and just outside them.
const Click kPrev{24, 28}, kNext{24, 50}, kQuit{24, 40};

TEST_F(Help, PagingAndTheEdgesOfTheButtons) {
    const struct {
        const char* what;
        std::vector<Click> clicks;
        int page;
    } cases[] = {
        {"opens at page 1", {}, 1},
        {"Next", {kNext}, 2},
        {"Prev from page 1 to page 9", {kPrev}, 9},
        {"Next from page 9 to page 1", {kPrev, kNext}, 1},
        {"nine Next come back to page 1", std::vector<Click>(9, kNext), 1},
        {"Prev, Prev", {kPrev, kPrev}, 8},
        {"Prev's right edge", {{24, 34}}, 9},
        {"Prev's left edge, top row", {{23, 23}}, 9},
        {"Next's edges", {{25, 47}, {23, 58}}, 3},
        {"beside the buttons", {{24, 22}, {24, 59}, {25, 80}}, 1},
        {"above the buttons", {{22, 28}, {22, 50}, {1, 40}, {12, 69}}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        vortest::resetProgram();
        pointerReset();
        for (const Click& click : c.clicks) scripted::click(click.first, click.second);
        // No case clicks Quit, so showHelp is still waiting when the clicks run out, and the
        // script's end is the expected way out. The page then stays on the screen for the checks.
        EXPECT_EQ(filestest::runUntilEnd(showHelp).status, scripted::kScriptEnded);
        EXPECT_TRUE(scripted::scriptDone());
        EXPECT_EQ(pageShown(), c.page);
        // substr(7) drops the image header, leaving the bytes that belong in video memory.
        EXPECT_TRUE(filestest::sameBytes(shownVideo(), helpPage(c.page).substr(7)));
    }
}

TEST_F(Help, QuitBringsTheBoardBackByteForByte) {
    // The two outermost columns of Quit. The second round does not reload the board, so it starts
    // from the screen that the first one restored.
    for (int column : {35, 46}) {
        SCOPED_TRACE(column);
        scripted::click(24, 50);
        scripted::click(25, column);
        EXPECT_EQ(filestest::runUntilEnd(showHelp).lastLine, "returned");
        EXPECT_TRUE(filestest::sameBytes(shownVideo(), board));
        EXPECT_FALSE(dir.exists("LASTSCRN.IMG"));
    }
}

// The first run turns to page 3 and quits; the second gets no clicks, so a page number kept
// between calls would show as 3.
TEST_F(Help, OpeningAgainStartsAtPageOne) {
    scripted::click(24, 50);
    scripted::click(24, 50);
    scripted::click(24, 40);
    filestest::runUntilEnd(showHelp);
    EXPECT_EQ(filestest::runUntilEnd(showHelp).status, scripted::kScriptEnded);
    EXPECT_EQ(pageShown(), 1);
}

TEST_F(Help, AMissingPageEndsTheProgramWithTheImageError) {
    dir.remove("HELP.PG4");
    // Three times Next goes from page 1 to 2, 3 and then 4, the page that was removed.
    for (int i = 0; i < 3; ++i) scripted::click(24, 50);
    scripted::Exit exit = filestest::runUntilEnd(showHelp);
    EXPECT_EQ(exit.lastLine, "Error: Image file not found.");
    EXPECT_EQ(exit.status, 0);
    EXPECT_EQ(vortest::screenText(1, 1, 28), "Error: Image file not found.");
}

// The board is held in memory too: a LASTSCRN.IMG that cannot be written gives the board back
// exactly all the same, and the game goes on.
TEST_F(Help, ABoardThatCannotBeSavedComesBackFromMemory) {
    // Only the write step of LASTSCRN.IMG is made to fail, as on a full disk.
    failFileWritesForTest("LASTSCRN.IMG", WriteStep::write, ENOSPC);
    scripted::click(kNext.first, kNext.second);
    scripted::click(kQuit.first, kQuit.second);
    scripted::Exit exit = filestest::runUntilEnd(showHelp);
    failFileWritesForTest(false);
    EXPECT_EQ(exit.lastLine, "returned");
    EXPECT_TRUE(filestest::sameBytes(shownVideo(), board));
    EXPECT_FALSE(dir.exists("LASTSCRN.IMG"));
    EXPECT_FALSE(anyTemporaryLeft());
}

}  // namespace
