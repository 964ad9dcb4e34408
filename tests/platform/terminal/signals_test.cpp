// Signals to the terminal program: a hang-up or SIGTERM saves an unfinished game without asking,
// Ctrl+C asks as QUIT does, and the terminal is handed back on every path.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/terminal/pty_program.h"

namespace {

namespace fs = std::filesystem;

const char* const kModesOff[] = {"\x1b[?1000l", "\x1b[?1003l", "\x1b[?1006l", "\x1b[?25h", "\x1b[?1049l"};

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The program on the real board, with the first throw of a game begun.
void startThrowing(vortest::PtyProgram& program) {
    program.copyGameImages();
    program.start();
    ASSERT_TRUE(program.waitFor("John Doe"));
    program.send("\r");
    ASSERT_TRUE(program.waitFor("Hello, John Doe."));
    program.send(vortest::clickAt(13, 42));
}

// Five dice of five faces a tenth of a second each, more on a loaded machine; then the count.
void waitForTheThrow(vortest::PtyProgram& program) {
    ASSERT_TRUE(program.waitForRow(20, "You have 2 roll(s)", 15.0)) << "the throw did not end";
}

void startAndThrow(vortest::PtyProgram& program) {
    startThrowing(program);
    waitForTheThrow(program);
}

// One program for each case, their throws made side by side (the dice take their time in each).
template <typename Case>
std::vector<std::unique_ptr<vortest::PtyProgram>> programsThrown(const std::vector<Case>& cases) {
    std::vector<std::unique_ptr<vortest::PtyProgram>> programs;
    for (size_t i = 0; i < cases.size(); ++i) {
        programs.push_back(std::make_unique<vortest::PtyProgram>());
        startThrowing(*programs.back());
    }
    for (auto& program : programs) waitForTheThrow(*program);
    return programs;
}

void expectExitedAndHandedBack(vortest::PtyProgram& program) {
    int status = program.waitForEnd();
    ASSERT_GE(status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    size_t taken = program.output().find("\x1b[?1049h");
    for (const char* mode : kModesOff) EXPECT_NE(program.output().find(mode, taken), std::string::npos) << mode;
}

TEST(TerminalSignals, HangUpAndTerminationSaveTheGameThatTheNextStartResumes) {
    const std::vector<int> numbers = {SIGHUP, SIGTERM, SIGQUIT};
    auto programs = programsThrown(numbers);
    for (size_t i = 0; i < numbers.size(); ++i) {
        int number = numbers[i];
        SCOPED_TRACE(strsignal(number));
        vortest::PtyProgram& program = *programs[i];
        program.signal(number);
        expectExitedAndHandedBack(program);
        fs::path dir = program.directory();
        ASSERT_TRUE(fs::exists(dir / "GAMESAVE.0"));
        ASSERT_TRUE(fs::exists(dir / "BRDSAVE.0"));
        EXPECT_EQ(fs::file_size(dir / "BRDSAVE.0"), 16391u);
        EXPECT_EQ(program.output().find("You haven't finished"), std::string::npos) << "asked, though it must not";

        vortest::PtyProgram next;
        for (const auto& file : fs::directory_iterator(dir)) next.write(file.path().filename(), readFile(file.path()));
        next.start();
        ASSERT_TRUE(next.waitFor("John Doe"));
        next.send("\r");
        EXPECT_TRUE(next.waitFor("Retrieving your previous game..."));
        EXPECT_TRUE(next.waitFor("You have 2 roll(s)", 5.0));
        next.signal(SIGTERM);
        next.waitForEnd();
    }
}

TEST(TerminalSignals, InterruptAsksAsQuitDoes) {
    vortest::PtyProgram program;
    startAndThrow(program);
    size_t before = program.output().size();
    program.signal(SIGINT);
    ASSERT_TRUE(program.waitFor("You haven't finished this game.", 5.0, before));
    program.send(vortest::clickAt(22, 52));  // NO
    expectExitedAndHandedBack(program);
    EXPECT_FALSE(fs::exists(fs::path(program.directory()) / "GAMESAVE.0"));
    EXPECT_FALSE(fs::exists(fs::path(program.directory()) / "BRDSAVE.0"));
    EXPECT_NE(program.output().rfind("Thank you for playing VOR."), std::string::npos);
}

// On the setup screen there is nothing to save: Ctrl+C and Esc end the program at once, and nothing
// more is written after the terminal is handed back.
TEST(TerminalSignals, InterruptAndEscapeOnTheSetupScreenEndAtOnce) {
    const std::vector<std::string> keys = {"\x03", "\x1b"};
    std::vector<std::unique_ptr<vortest::PtyProgram>> programs;
    for (size_t i = 0; i < keys.size(); ++i) {
        programs.push_back(std::make_unique<vortest::PtyProgram>());
        programs.back()->copyGameImages();
        programs.back()->start();
    }
    for (size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(testing::PrintToString(keys[i]));
        vortest::PtyProgram& program = *programs[i];
        ASSERT_TRUE(program.waitFor("John Doe"));
        program.send(keys[i]);
        expectExitedAndHandedBack(program);
        std::string after = program.output().substr(program.output().rfind("\x1b[?1049l") + 8);
        EXPECT_EQ(after, "") << "written after the hand-back";
        EXPECT_EQ(program.output().find("Hello, John Doe."), std::string::npos) << "went on to the board";
    }
}

TEST(TerminalSignals, TerminationBeforeAnyThrowSavesNothing) {
    vortest::PtyProgram program;
    program.start();
    ASSERT_TRUE(program.waitFor("John Doe"));
    program.signal(SIGTERM);
    expectExitedAndHandedBack(program);
    EXPECT_FALSE(fs::exists(fs::path(program.directory()) / "GAMESAVE.0"));
}

// While the terminal is too small the game waits for it to grow; a stop must still save and end.
TEST(TerminalSignals, DuringTheSizeNoticeAStopSavesTheGame) {
    enum Stop { hangUp, terminate, interrupt, closing };
    const std::vector<Stop> stops = {hangUp, terminate, interrupt, closing};
    auto programs = programsThrown(stops);
    for (size_t i = 0; i < stops.size(); ++i) {
        Stop stop = stops[i];
        SCOPED_TRACE(stop);
        vortest::PtyProgram& program = *programs[i];
        size_t before = program.output().size();
        program.resize(79, 25);
        ASSERT_TRUE(program.waitFor("This one is 79 x 25.", 5.0, before));
        if (stop == hangUp) program.signal(SIGHUP);
        if (stop == terminate) program.signal(SIGTERM);
        if (stop == interrupt) program.send("\x03");  // Ctrl+C: no question can be shown
        if (stop == closing) program.closeTerminal();
        int status = program.waitForEnd();
        ASSERT_GE(status, 0) << "still running";
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        if (stop != closing) expectExitedAndHandedBack(program);
        EXPECT_TRUE(fs::exists(fs::path(program.directory()) / "GAMESAVE.0"));
        EXPECT_TRUE(fs::exists(fs::path(program.directory()) / "BRDSAVE.0"));
    }
}

// A hundred keys that the name editor refuses, each with its buzz, and then SIGTERM: the game ends
// at once instead of buzzing through the keys still queued.
TEST(TerminalSignals, AStopComesBeforeAKeyBacklog) {
    vortest::PtyProgram program;
    program.start();
    ASSERT_TRUE(program.waitFor("John Doe"));
    program.send(std::string(100, '~'));
    ASSERT_TRUE(program.waitForInputTaken());  // the keys queued in the program, their buzzes begun
    program.signal(SIGTERM);
    int status = program.waitForEnd(4.0);  // a hundred buzzes would take eleven seconds
    ASSERT_GE(status, 0) << "still running";
    expectExitedAndHandedBack(program);
}

// A stop while the zero question is up, after clicks on a die and another box that the question
// ignores: the box asked about is saved empty, and the resumed board does not ask any more.
TEST(TerminalSignals, AStopDuringTheZeroQuestionSavesTheBoxEmpty) {
    vortest::PtyProgram program;
    startAndThrow(program);
    size_t before = program.output().size();
    program.send(vortest::clickAt(19, 22));  // Quintro, first column: zero unless all five are equal
    if (!program.waitFor("SCORE IT AS ZERO ?", 3.0, before)) GTEST_SKIP() << "the throw was a Quintro";
    program.send(vortest::clickAt(9, 42));   // a die
    program.send(vortest::clickAt(20, 27));  // Chance, second column
    ASSERT_TRUE(program.waitForIdle()) << "the question no longer waits";
    program.signal(SIGTERM);
    expectExitedAndHandedBack(program);
    fs::path dir = program.directory();
    std::istringstream saved(readFile(dir / "GAMESAVE.0"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(saved, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 52u);
    EXPECT_EQ(lines[1 + 12], "-1\r");       // Quintro, first column
    EXPECT_EQ(lines[1 + 14 + 13], "-1\r");  // Chance, second column

    vortest::PtyProgram next;
    for (const auto& file : fs::directory_iterator(dir)) next.write(file.path().filename(), readFile(file.path()));
    next.start();
    ASSERT_TRUE(next.waitFor("John Doe"));
    next.send("\r");
    ASSERT_TRUE(next.waitFor("You have 2 roll(s)", 5.0));
    EXPECT_EQ(next.output().find("SCORE IT AS ZERO"), std::string::npos);
    next.signal(SIGTERM);
    next.waitForEnd();
}

// A stop whose save cannot be made says so on standard error once the terminal is handed back.
TEST(TerminalSignals, AStopThatCannotSaveSaysWhyAfterTheHandBack) {
    vortest::PtyProgram program;
    std::string others = "Someone Else\r\n";
    for (int line = 0; line < 51; ++line) others += "0\r\n";
    for (int slot = 0; slot <= 9; ++slot) program.write("GAMESAVE." + std::to_string(slot), others);
    startAndThrow(program);
    program.signal(SIGTERM);
    int status = program.waitForEnd();
    ASSERT_GE(status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    const std::string& output = program.output();
    size_t handedBack = output.rfind("\x1b[?1049l");
    ASSERT_NE(handedBack, std::string::npos);
    EXPECT_NE(output.find("VOR could not save the game: all ten save slots are in use.", handedBack), std::string::npos)
        << output.substr(handedBack);
}

// Ctrl+C while an action runs (the dice's keys, a throw by click, a key's click on a die) is kept until the
// next wait for a click, and then asks as QUIT does. Each case a test of its own, side by side.
struct InterruptCase {
    const char* name;
    std::string action;
    std::string_view during;  // drawn while the action runs: the Ctrl+C is sent once it is
};

class TerminalSignals : public testing::TestWithParam<InterruptCase> {};

TEST_P(TerminalSignals, InterruptDuringAnActionAsksOnceItHasEnded) {
    const InterruptCase& c = GetParam();
    vortest::PtyProgram program;
    startAndThrow(program);
    size_t before = program.output().size();
    program.send(c.action);
    ASSERT_TRUE(program.waitFor(c.during, 5.0, before)) << "the action did not begin";
    program.send("\x03");
    EXPECT_TRUE(program.waitFor("You haven't finished this game.", 8.0, before)) << "the Ctrl+C was lost";
    program.send(vortest::clickAt(22, 52));  // NO
    EXPECT_GE(program.waitForEnd(), 0);
}

const InterruptCase kInterruptCases[] = {
    {"TheDiceKeysAndR", "12345R", "\x1b[7;63H"},  // the fourth die's frame: its key's click held
    {"AThrowByAClickOnRoll", "12345" + vortest::clickAt(13, 42), "\x1b[12;39H"},  // ROLL pressed: the throw begins
    {"TheKeyOfADie", "1", "\x1b[7;39H"},  // its frame: the key's click held
};

INSTANTIATE_TEST_SUITE_P(Each, TerminalSignals, testing::ValuesIn(kInterruptCases),
                         [](const testing::TestParamInfo<InterruptCase>& each) { return std::string(each.param.name); });

// A terminal that stops reading while it is sent motion reports: SIGTERM still saves and ends the
// game within a second or two, though nothing more can be written to the terminal.
TEST(TerminalSignals, AStopIsHonouredWhenTheTerminalNoLongerReads) {
    vortest::PtyProgram program;
    startAndThrow(program);
    program.reading = false;
    // One report at a time, each taken in and drawn on its own, until the program, its output unread,
    // takes in no more.
    for (int report = 0, stalled = 0; report < 5000 && stalled < 10; ++report) {
        program.send("\x1b[<35;" + std::to_string(1 + report % 80) + ";" + std::to_string(1 + report % 25) + "M");
        stalled = program.waitForInputTaken(0.02) ? 0 : stalled + 1;
    }
    program.signal(SIGTERM);
    EXPECT_TRUE(program.waitForState('Z', 2.0)) << "still running: " << program.state();
    program.reading = true;
    EXPECT_GE(program.waitForEnd(), 0);
    EXPECT_TRUE(fs::exists(fs::path(program.directory()) / "GAMESAVE.0"));
    EXPECT_TRUE(fs::exists(fs::path(program.directory()) / "BRDSAVE.0"));
}

// On a terminal that cannot address the cursor the program says so in one line and ends, writing
// nothing else; the Linux console is drawn on as any other.
TEST(TerminalSignals, ATerminalThatCannotAddressTheCursorGetsOneLine) {
    for (const char* term : {"dumb", "", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(term ? term : "unset");
        vortest::PtyProgram program;
        program.environment.emplace_back("TERM", term);
        program.start();
        int status = program.waitForEnd();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
        std::string expected = "VOR needs a terminal that can address the cursor and show colour (TERM is " +
                               std::string(term && *term ? "\"dumb\"" : "not set") + ").\r\n";
        EXPECT_EQ(program.output(), expected);
    }
    vortest::PtyProgram console;
    console.environment.emplace_back("TERM", "linux");
    console.start();
    EXPECT_TRUE(console.waitFor("John Doe"));
    console.signal(SIGTERM);
    EXPECT_GE(console.waitForEnd(), 0);
}

}  // namespace
