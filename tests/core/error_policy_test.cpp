// The failure policy: each operation's way on for a missing file and for any other failure.
#include <gtest/gtest.h>

#include "core/data_file.h"
#include "core/error_policy.h"
#include "platform/scripted/scripted.h"
#include "support/game_run.h"

namespace {

enum class Way { skip, passSlot, freeSlot, fatal };

Way wayOf(Failure failure, Operation operation) {
    vortest::resetProgram();
    try {
        switch (handleError(failure, operation)) {
            case ErrorWay::skip: return Way::skip;
            case ErrorWay::passSlot: return Way::passSlot;
            case ErrorWay::freeSlot: return Way::freeSlot;
        }
    } catch (const scripted::Exit& exit) {
        EXPECT_EQ(exit.lastLine, "Error: Image file not found.");
        EXPECT_EQ(exit.status, 0);
    }
    return Way::fatal;
}

TEST(ErrorPolicy, EachOperationTakesItsWay) {
    const struct {
        Operation operation;
        Way missing, other;
    } table[] = {
        {Operation::resumeStateFile, Way::passSlot, Way::skip},
        {Operation::resumeBoardImage, Way::fatal, Way::skip},
        {Operation::quitSlotProbe, Way::freeSlot, Way::skip},
        {Operation::showHelp, Way::fatal, Way::fatal},
        {Operation::saveScreenImage, Way::fatal, Way::fatal},
        {Operation::rollDice, Way::fatal, Way::fatal},
        {Operation::pressButton, Way::fatal, Way::fatal},
        {Operation::oopsOff, Way::fatal, Way::fatal},
        {Operation::setupScreens, Way::fatal, Way::fatal},
        {Operation::mastersScreen, Way::fatal, Way::fatal},
        {Operation::readPlayerConfig, Way::skip, Way::skip},
        {Operation::readScores, Way::skip, Way::skip},
        {Operation::updateMastersTable, Way::skip, Way::skip},
        {Operation::writeStateFile, Way::skip, Way::skip},
        {Operation::deleteBoardImage, Way::skip, Way::skip},
        {Operation::endProgram, Way::skip, Way::skip},
        {Operation::other, Way::skip, Way::skip},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(static_cast<int>(row.operation));
        EXPECT_EQ(wayOf(Failure::notFound, row.operation), row.missing);
        EXPECT_EQ(wayOf(Failure::other, row.operation), row.other);
    }
}

TEST(ErrorPolicy, ClosesTheOpenDataFileSoLaterReadsFail) {
    vortest::GameDirectory dir;
    dir.write("SCORES.DAT", "1,\"a\",\"b\"\r\n2,\"c\",\"d\"\r\n");
    ASSERT_EQ(openDataFile("SCORES.DAT"), FileStatus::ok);
    int16_t score = 7;
    ASSERT_TRUE(readNumberField(score));
    handleError(Failure::other, Operation::readScores);
    EXPECT_FALSE(dataFileIsOpen());
    std::string text = "kept";
    EXPECT_FALSE(readTextField(text));
    EXPECT_EQ(text, "kept");
}

}  // namespace
