// The terminal program keeps a name typed at setup in PLAYER.CFG and offers it at the next start;
// when PLAYER.CFG cannot be written the game plays on under the name and the panel says why.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/terminal/pty_program.h"

namespace {

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Types `name` over the offered one, waits for the board's greeting, and quits before any throw.
void playUnder(vortest::PtyProgram& program, const std::string& name, const std::string& onTheBoard) {
    program.start();
    ASSERT_TRUE(program.waitFor("Player name")) << "no setup screen";
    program.send(name + "\r");
    ASSERT_TRUE(program.waitFor(onTheBoard)) << testing::PrintToString(program.output());
    program.send("q");
    int status = program.waitForEnd();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST(TerminalPlayerName, ATypedNameIsWrittenAndOfferedAtTheNextStart) {
    vortest::PtyProgram first;
    first.copyGameImages();
    first.write("PLAYER.CFG", "; kept\r\nAnn\r\n");
    playUnder(first, "Newbie", "Hello, Newbie.");
    EXPECT_EQ(fileText(first.directory() + "/PLAYER.CFG"), "; kept\r\nNewbie\r\n");

    vortest::PtyProgram second;
    second.shareDirectoryOf(first);
    second.start();
    EXPECT_TRUE(second.waitFor("Newbie")) << "the name was not offered again";
}

TEST(TerminalPlayerName, APlayerCfgThatCannotBeWrittenLeavesTheNameForThisRun) {
    vortest::PtyProgram program;
    program.copyGameImages();
    std::filesystem::create_directory(program.directory() + "/PLAYER.CFG");  // no file the game may replace
    playUnder(program, "Newbie", "(PLAYER.CFG could not be written.)");
    EXPECT_TRUE(std::filesystem::is_directory(program.directory() + "/PLAYER.CFG"));
}

}  // namespace
