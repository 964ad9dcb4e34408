// Side screens over the board: the board comes back exactly, from LASTSCRN.IMG or, when that file
// is gone or damaged while the side screen is up, from memory.
#include <gtest/gtest.h>

#include <string>

#include "files/files_fixture.h"
#include "files/side_screen.h"

namespace {

using filestest::FilesTest;
using SideScreen = FilesTest;

TEST_F(SideScreen, TheBoardComesBackWhateverBecameOfItsFile) {
    enum Fault { none, removed, damaged, replacedByADirectory };
    for (Fault fault : {none, removed, damaged, replacedByADirectory}) {
        SCOPED_TRACE(fault);
        vortest::resetProgram();
        dir.write("SIDE.IMG", filestest::imageOf(2));
        std::string board = filestest::videoPattern(5);
        std::copy(board.begin(), board.end(), screen.video);
        scripted::Exit exit = filestest::runUntilEnd([&] {
            openSideScreen("SIDE.IMG", Operation::showHelp);
            ASSERT_TRUE(dir.exists("LASTSCRN.IMG"));
            if (fault != none) dir.remove("LASTSCRN.IMG");
            if (fault == damaged) dir.write("LASTSCRN.IMG", "short");
            if (fault == replacedByADirectory) std::filesystem::create_directory(dir.path() + "/LASTSCRN.IMG");
            closeSideScreen();
        });
        EXPECT_EQ(exit.lastLine, "returned");
        EXPECT_TRUE(filestest::sameBytes(filestest::shownVideo(), board));
        EXPECT_EQ(boardBehindSideScreen(), nullptr);
        if (fault == none || fault == damaged) {
            EXPECT_FALSE(dir.exists("LASTSCRN.IMG"));
        }
        std::filesystem::remove_all(dir.path() + "/LASTSCRN.IMG");
    }
}

}  // namespace
