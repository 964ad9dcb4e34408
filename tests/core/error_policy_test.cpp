// The failure policy: each operation's way on for a missing file and for any other failure.
#include <gtest/gtest.h>

#include "core/data_file.h"
#include "core/error_policy.h"
#include "platform/scripted/scripted.h"
#include "screen/text_screen.h"
#include "support/game_run.h"

namespace {

// The fatal way: whatever the failure, the program ends at once with the image error alone on a
// cleared screen, status 0 (the operations that take it are tested through their screens).
TEST(ErrorPolicy, TheFatalWayEndsOnAClearedScreenWithTheImageError) {
    for (Failure failure : {Failure::notFound, Failure::other}) {
        vortest::resetProgram();
        moveCursor(12, 30);
        printText("the board");
        try {
            handleError(failure, Operation::showHelp);
            ADD_FAILURE() << "went on";
        } catch (const scripted::Exit& exit) {
            EXPECT_EQ(exit.lastLine, "Error: Image file not found.");
            EXPECT_EQ(exit.status, 0);
        }
        EXPECT_EQ(vortest::screenRow(1).substr(0, 28), "Error: Image file not found.");
        EXPECT_EQ(vortest::screenRow(12), std::string(80, ' '));
    }
}

TEST(ErrorPolicy, ClosesTheOpenDataFileSoLaterReadsFail) {
    vortest::GameDirectory dir;
    dir.write("SCORES.DAT", "1,\"a\",\"b\"\r\n2,\"c\",\"d\"\r\n");
    ASSERT_EQ(openDataFile("SCORES.DAT"), FileStatus::ok);
    int16_t score = 7;
    ASSERT_EQ(readNumberFieldChecked(score), FieldRead::ok);
    handleError(Failure::other, Operation::readScores);
    EXPECT_FALSE(dataFileIsOpen());
    std::string text = "kept";
    EXPECT_FALSE(readTextField(text));
    EXPECT_EQ(text, "kept");
}

}  // namespace
