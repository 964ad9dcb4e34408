// The game as a shell's job: stopped from outside with a key on its way, killed while stopped, left
// stopped when the shell ends, and stopped while it asks the terminal what it decodes.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "platform/terminal/pty_program.h"

namespace {

using vortest::PtyProgram;

constexpr std::string_view kQuestion = "You haven't finished this game.";
constexpr std::string_view kTakeOver = "\x1b[?1049h";

// The process that `parent` started, as /proc lists its children; -1 when there is none yet.
pid_t childOf(pid_t parent) {
    std::string path = "/proc/" + std::to_string(parent) + "/task/" + std::to_string(parent) + "/children";
    pid_t child = -1;
    std::ifstream(path) >> child;
    return child;
}

bool exists(const std::string& path) {
    struct stat file {};
    return stat(path.c_str(), &file) == 0;
}

// Reads the terminal until the process has gone (its zombie reaped, or one that no shell reaps);
// false after `seconds`.
bool waitUntilGone(PtyProgram& program, pid_t pid, double seconds) {
    for (double waited = 0; waited < seconds; waited += 0.05) {
        char state = PtyProgram::stateOf(pid);
        if (state == '?' || state == 'Z') return true;
        program.readFor(0.05);
    }
    return false;
}

// A stop from outside that comes with a key: after fg the game goes on (the key is dropped with the
// rest of the input the terminal held), and is not ended as though the terminal had hung up.
TEST(TerminalJobControl, AStopThatComesWithAKeyGoesOnAfterTheContinue) {
    PtyProgram program;
    program.asJob = true;
    program.copyGameImages();
    program.start();
    vortest::acceptNameAndThrow(program);
    program.send("x");
    program.signal(SIGTSTP);
    ASSERT_TRUE(program.waitForState('T')) << "not stopped";
    size_t resumed = program.output().size();
    program.signal(SIGCONT);
    ASSERT_TRUE(program.waitFor(kTakeOver, 5.0, resumed)) << "the terminal was not taken again";
    program.send("Q");
    EXPECT_TRUE(program.waitFor(kQuestion, 5.0, resumed)) << "the game did not go on after the stop";
    EXPECT_FALSE(exists(program.directory() + "/GAMESAVE.0")) << "saved as on a hang-up";
    program.send(vortest::clickAt(22, 52));  // NO
    EXPECT_GE(program.waitForEnd(), 0);
}

// Stopped by Ctrl+Z in an interactive bash, then ended by the shell: kill (SIGTERM and SIGCONT),
// kill -HUP, and exit typed twice. Each time the game is saved and gone, never stopped again for
// wanting the terminal back from the background.
TEST(TerminalJobControl, AStoppedGameEndedByTheShellIsSavedAndGone) {
    const struct {
        const char* name;
        const char* commands;
    } cases[] = {{"kill", "kill %1\r"}, {"kill -HUP", "kill -HUP %1\r"}, {"exit twice", "exit\rexit\r"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PtyProgram program;
        program.copyGameImages();
        program.binary = "/bin/bash";
        program.arguments = {"--norc", "--noprofile", "-i"};
        program.environment = {{"PS1", "$ "}};
        program.start();
        ASSERT_TRUE(program.waitFor("$ "));
        program.send(std::string(VOR_BINARY) + "\r");
        vortest::acceptNameAndThrow(program);
        pid_t game = childOf(program.pid());
        ASSERT_GT(game, 0);
        size_t before = program.output().size();
        program.send("\x1a");
        ASSERT_TRUE(program.waitFor("Stopped", 5.0, before)) << "the shell did not take the job back";
        ASSERT_TRUE(program.waitFor("$ ", 5.0, before));
        program.send(c.commands);
        bool gone = waitUntilGone(program, game, 10.0);
        if (!gone) kill(game, SIGKILL);
        EXPECT_TRUE(gone) << "the game stayed (state " << PtyProgram::stateOf(game) << ")";
        EXPECT_TRUE(exists(program.directory() + "/GAMESAVE.0")) << "the game was not saved";
    }
}

// A terminal's answer to the start's probe, cut in two with the answer to the mouse query between
// the pieces: the rest is taken with its start, and never typed into the name field.
TEST(TerminalJobControl, AProbesAnswerCutInTwoIsTakenWhole) {
    PtyProgram program;
    program.copyGameImages();
    program.cursorAnswer = "";
    program.start();
    ASSERT_TRUE(program.waitFor("\x1b[6n"));
    program.send("\x1b[2;");
    ASSERT_TRUE(program.waitFor("Player name"));
    program.send("2R");
    program.send("\r");
    EXPECT_TRUE(program.waitFor("Hello, John Doe.")) << "the answer's rest became the name";
    program.send("q");
    EXPECT_GE(program.waitForEnd(), 0);
}

// Stopped while it waits for the probe's answer (discarded with the input when the terminal is
// handed back): on resuming it asks again, and draws in UTF-8 on a terminal that decodes it.
TEST(TerminalJobControl, AStopDuringTheProbeAsksAgainOnResuming) {
    PtyProgram program;
    program.asJob = true;
    program.copyGameImages();
    program.cursorAnswer = "";
    program.environment = {{"LC_ALL", "C"}, {"LANG", nullptr}, {"LC_CTYPE", nullptr}};  // no locale to fall back on
    program.start();
    ASSERT_TRUE(program.waitFor("\x1b[6n"));
    program.signal(SIGTSTP);
    bool pastTheProbe = false;
    if (!program.waitForState('T')) {
        // A stop that comes once the probe is over, as the program starts its threads, ThreadSanitizer's
        // runtime may lose (its handler never runs): during the probe it must stop, and later too.
        pastTheProbe = program.output().find("\x1b[?1000$p") != std::string::npos;
        ASSERT_TRUE(pastTheProbe) << "not stopped during the probe";
        program.signal(SIGTSTP);
        ASSERT_TRUE(program.waitForState('T')) << "not stopped";
    }
    size_t resumed = program.output().size();
    if (pastTheProbe || program.output().find("\x1b[?1000$p") != std::string::npos)
        GTEST_SKIP() << "the stop came after the probe's wait (a loaded machine)";
    program.signal(SIGCONT);
    ASSERT_TRUE(program.waitFor("\x1b[6n", 5.0, resumed)) << "not asked again";
    program.send("\x1b[2;2R");
    EXPECT_TRUE(program.waitFor("\xe2\x95\x94", 5.0, resumed)) << "the frame was not drawn in UTF-8";
    program.signal(SIGTERM);
    EXPECT_GE(program.waitForEnd(), 0);
}

}  // namespace
