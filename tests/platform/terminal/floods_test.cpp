// What a terminal may send in bulk: long control sequences and strings, a held key, a paste, motion
// from a terminal that no longer reads; none of it becomes clicks, and a key after it is read at once.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <csignal>
#include <string>

#include "platform/terminal/pty_program.h"

namespace {

constexpr std::string_view kThrowDone = "\x1b[20;48H";  // the rolls-left count drawn after a throw

void startAndThrow(vortest::PtyProgram& program) {
    program.copyGameImages();
    program.start();
    vortest::acceptNameAndThrow(program);
}

// Sends `bytes` a piece at a time, each once the program has taken in the last.
void sendInPieces(vortest::PtyProgram& program, const std::string& bytes) {
    for (size_t at = 0; at < bytes.size(); at += 4096) {
        program.send(std::string_view(bytes).substr(at, 4096));
        ASSERT_TRUE(program.waitForInputTaken()) << "the program stopped reading";
    }
}

void quitWithoutSaving(vortest::PtyProgram& program) {
    program.send(vortest::clickAt(22, 52));  // NO
    int status = program.waitForEnd();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

// Answers a terminal gives to queries, and sequences made long by padding: each is skipped whole.
TEST(TerminalFloods, LongSequencesAndStringsAreNoKeysOrClicks) {
    vortest::PtyProgram program;
    ASSERT_NO_FATAL_FAILURE(startAndThrow(program));
    if (vortest::showsQuintroTitle(program)) GTEST_SKIP() << vortest::kQuintroThrown;
    size_t before = program.output().size();
    const std::string zeros(45, '0');
    program.send("\x1bP1$r0;1;2;3;4;5r\x1b\\");
    program.send("\x1b[" + zeros + "1;1;1r");
    program.send("\x1b]11;rgb:0000/0000/0000\x1b\\");
    program.send("\x1b]11;rgb:0000/0000/0000\x07");
    program.send("\x1b[<" + zeros + "0;42;13M\x1b[<" + zeros + "0;42;13m");  // ROLL, were it read
    ASSERT_TRUE(program.waitForIdle());
    EXPECT_EQ(program.output().find("\x1b[20;48H", before), std::string::npos) << "a throw was made";
    program.send("Q");
    ASSERT_TRUE(program.waitFor("You haven't finished this game.", 5.0, before));
    quitWithoutSaving(program);
}

// A key held for three seconds, then Q: the question comes within a second or so, not after every
// repeat has been acted on.
TEST(TerminalFloods, AQuitAfterAHeldKeyIsReadAtOnce) {
    vortest::PtyProgram program;
    startAndThrow(program);
    for (int repeat = 0; repeat < 90; ++repeat) {
        program.send("1");
        program.readFor(1.0 / 30);
    }
    size_t before = program.output().size();
    program.send("Q");
    EXPECT_TRUE(program.waitFor("You haven't finished this game.", 3.0, before)) << "the repeats held it up";
    quitWithoutSaving(program);
}

// Keys the name editor refuses, pasted by the hundred thousand, then Enter: the board comes at once.
TEST(TerminalFloods, EnterAfterAPasteOfRefusedKeysIsReadAtOnce) {
    vortest::PtyProgram program;
    program.copyGameImages();
    program.start();
    ASSERT_TRUE(program.waitFor("John Doe"));
    std::string paste;
    for (int i = 0; i < 100000; ++i) paste += "~|}{"[i % 4];
    sendInPieces(program, paste);
    size_t before = program.output().size();
    program.send("\r");
    EXPECT_TRUE(program.waitFor("Hello, John Doe.", 3.0, before)) << "the paste held it up";
    program.signal(SIGTERM);
    program.waitForEnd();
}

}  // namespace
