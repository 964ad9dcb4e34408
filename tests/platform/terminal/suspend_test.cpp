// Ctrl+Z and SIGTSTP wherever the game is: the terminal handed back as at a normal end while the
// program is stopped, and on SIGCONT taken again, the page drawn anew, the game going on.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <string>

#include "platform/terminal/pty_program.h"

namespace {

constexpr std::string_view kThrowDone = "\x1b[20;48H";  // the rolls-left count drawn after a throw
constexpr std::string_view kFirstDieSettled = "\x1b[7;39H";  // its frame drawn: four dice still to go
constexpr std::string_view kQuestion = "You haven't finished this game.";
const char* const kModesOff[] = {"\x1b[0m", "\x1b[?1000l", "\x1b[?1003l", "\x1b[?1006l", "\x1b[?25h", "\x1b[?1049l"};

enum class Place { board, throw_, question, tune, sizeNotice };

void reach(vortest::PtyProgram& program, Place place) {
    program.asJob = true;
    program.copyGameImages();
    if (place == Place::tune) program.mouseAnswer = "\x1b[?1000;0$y";  // the no-mouse note plays
    program.start();
    if (place == Place::tune) {
        ASSERT_TRUE(program.waitFor("\xe2\x96\xa0"));  // the mark is up, its note sounding
        return;
    }
    ASSERT_TRUE(program.waitFor("John Doe"));
    program.send("\r");
    ASSERT_TRUE(program.waitFor("Hello, John Doe."));
    size_t before = program.output().size();
    program.send(vortest::clickAt(13, 42));  // ROLL
    if (place == Place::throw_) {
        ASSERT_TRUE(program.waitFor(kFirstDieSettled, 5.0, before));
        return;
    }
    ASSERT_TRUE(program.waitFor(kThrowDone, 10.0, before));
    if (vortest::showsQuintroTitle(program)) GTEST_SKIP() << vortest::kQuintroThrown;  // its blinking title: never idle
    if (place == Place::question) {
        program.send("Q");
        ASSERT_TRUE(program.waitFor(kQuestion, 5.0, before));
    }
    if (place == Place::sizeNotice) {
        program.resize(79, 25);
        ASSERT_TRUE(program.waitFor("This one is 79 x 25.", 5.0, before));
    }
    ASSERT_TRUE(program.waitForIdle());
}

void expectModesAsAtStart(const vortest::PtyProgram& program) {
    termios now = program.modes(), start = program.modesAtStart();
    EXPECT_EQ(now.c_iflag, start.c_iflag);
    EXPECT_EQ(now.c_oflag, start.c_oflag);
    EXPECT_EQ(now.c_lflag, start.c_lflag);
    EXPECT_EQ(now.c_cflag, start.c_cflag);
    for (int control : {VINTR, VQUIT, VSUSP, VMIN, VTIME}) EXPECT_EQ(now.c_cc[control], start.c_cc[control]) << control;
}

// Stops the program; true when it stopped with the terminal handed back and nothing written after.
void suspend(vortest::PtyProgram& program, bool byKey) {
    size_t before = program.output().size();
    if (byKey) program.send("\x1a");
    else program.signal(SIGTSTP);
    ASSERT_TRUE(program.waitForState('T')) << "not stopped";
    ASSERT_TRUE(program.waitFor("\x1b[?1049l", 5.0, before)) << "the terminal was not handed back";
    program.readFor(0.05);  // anything written after the hand-back, before the stop
    expectModesAsAtStart(program);
    std::string since = program.output().substr(before);
    for (const char* mode : kModesOff) EXPECT_NE(since.find(mode), std::string::npos) << testing::PrintToString(mode);
    EXPECT_TRUE(since.ends_with("\x1b[?1049l")) << testing::PrintToString(since);
}

// Continues the program; the output from then on starts at the returned offset.
size_t resume(vortest::PtyProgram& program) {
    size_t before = program.output().size();
    program.signal(SIGCONT);
    EXPECT_TRUE(program.waitFor("\x1b[?1049h", 5.0, before)) << "the terminal was not taken again";
    return before;
}

void quitWithoutSaving(vortest::PtyProgram& program, size_t from) {
    program.send("Q");
    ASSERT_TRUE(program.waitFor(kQuestion, 5.0, from));
    program.send(vortest::clickAt(22, 52));  // NO
    int status = program.waitForEnd();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

struct SuspendCase {
    const char* name;
    Place place;
    bool byKey;
};

class TerminalSuspend : public testing::TestWithParam<SuspendCase> {};

TEST_P(TerminalSuspend, StoppedWithTheTerminalHandedBackAndGoingOnWhereItWas) {
    const SuspendCase& c = GetParam();
    vortest::PtyProgram program;
    ASSERT_NO_FATAL_FAILURE(reach(program, c.place));
    if (IsSkipped()) return;
    suspend(program, c.byKey);
    size_t resumed = resume(program);
    switch (c.place) {
        case Place::board: quitWithoutSaving(program, resumed); break;
        case Place::throw_:
            EXPECT_TRUE(program.waitFor(kThrowDone, 10.0, resumed)) << "the throw did not end";
            quitWithoutSaving(program, resumed);
            break;
        case Place::question:
            EXPECT_TRUE(program.waitFor(kQuestion, 5.0, resumed)) << "the question was not drawn again";
            program.send(vortest::clickAt(22, 52));  // NO
            EXPECT_GE(program.waitForEnd(), 0);
            break;
        case Place::tune:
            EXPECT_TRUE(program.waitFor("Not available", 5.0, resumed));
            program.signal(SIGTERM);
            EXPECT_GE(program.waitForEnd(), 0);
            break;
        case Place::sizeNotice:
            EXPECT_TRUE(program.waitFor("This one is 79 x 25.", 5.0, resumed));
            program.resize(80, 25);
            EXPECT_TRUE(program.waitForIdle());  // the board back before the key
            quitWithoutSaving(program, resumed);
            break;
    }
}

const SuspendCase kSuspendCases[] = {
    {"CtrlZAtTheBoard", Place::board, true},       {"SigtstpAtTheBoard", Place::board, false},
    {"SigtstpDuringAThrow", Place::throw_, false}, {"SigtstpAtTheQuestion", Place::question, false},
    {"SigtstpDuringATune", Place::tune, false},    {"CtrlZInTheSizeNotice", Place::sizeNotice, true},
};

// Each case a test of its own, so that they run side by side.
INSTANTIATE_TEST_SUITE_P(Each, TerminalSuspend, testing::ValuesIn(kSuspendCases),
                         [](const testing::TestParamInfo<SuspendCase>& each) { return std::string(each.param.name); });

// The bytes from the last clearing of the page on, once the output has settled.
std::string pageDrawnSince(vortest::PtyProgram& program, size_t from) {
    EXPECT_TRUE(program.waitForIdle());
    size_t cleared = program.output().rfind("\x1b[2J");
    EXPECT_TRUE(cleared != std::string::npos && cleared >= from) << "the page was not cleared";
    return cleared == std::string::npos ? "" : program.output().substr(cleared);
}

// After SIGCONT the page is drawn whole, byte for byte as after the terminal grew back from too small.
TEST(TerminalSuspend, TheWholePageIsDrawnAgainAfterTheStop) {
    vortest::PtyProgram program;
    ASSERT_NO_FATAL_FAILURE(reach(program, Place::board));
    if (IsSkipped()) return;
    size_t before = program.output().size();
    program.resize(79, 25);
    ASSERT_TRUE(program.waitFor("This one is 79 x 25.", 5.0, before));
    before = program.output().size();
    program.resize(80, 25);
    std::string grown = pageDrawnSince(program, before);
    suspend(program, false);
    std::string resumedPage = pageDrawnSince(program, resume(program));
    EXPECT_GT(grown.size(), 2000u);
    EXPECT_EQ(resumedPage, grown);
    quitWithoutSaving(program, before);
}

}  // namespace
