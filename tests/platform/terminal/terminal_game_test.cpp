// A turn played in the terminal program as a player plays it: ROLL throws the dice, a click on a
// box scores them, and the card and the panel show it; and the same by keys without a mouse.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include "platform/terminal/pty_program.h"

namespace {

// After the last die has settled (two and a half seconds of faces, more on a loaded machine), the
// panel counts the rolls left.
bool throwEnded(vortest::PtyProgram& program) { return program.waitForRow(20, "You have 2 roll(s)", 15.0); }

// The game images in place, the name taken, the board up, and ROLL clicked; `beforeThrow` is where
// the output stood before the click.
void startAndThrow(vortest::PtyProgram& program, size_t& beforeThrow) {
    program.copyGameImages();
    program.start();
    ASSERT_TRUE(program.waitFor("John Doe"));
    program.send("\r");
    ASSERT_TRUE(program.waitFor("Hello, John Doe."));
    beforeThrow = program.output().size();
    program.send(vortest::clickAt(13, 42));  // ROLL
    ASSERT_TRUE(throwEnded(program)) << "the throw did not end";
}

TEST(TerminalGame, RollThenAClickOnABoxScoresTheThrow) {
    vortest::PtyProgram program;
    size_t beforeThrow = 0;
    ASSERT_NO_FATAL_FAILURE(startAndThrow(program, beforeThrow));
    if (vortest::showsQuintroTitle(program)) GTEST_SKIP() << vortest::kQuintroThrown;
    // Faces of thrown dice reached the screen ("o" pips on grey, black on grey: SGR 30;47).
    EXPECT_NE(program.output().find('o', beforeThrow), std::string::npos);

    size_t beforeScore = program.output().size();
    program.send(vortest::clickAt(20, 22));  // Chance, first column: any throw scores there
    ASSERT_TRUE(program.waitFor("When the dice refuse to cooperate with", 5.0, beforeScore))
        << testing::PrintToString(program.output().substr(beforeThrow));
    EXPECT_TRUE(program.waitFor("them in.", 5.0, beforeScore));

    program.send(vortest::clickAt(13, 72));  // QUIT: the game is unfinished, so it asks
    ASSERT_TRUE(program.waitFor("You haven't finished this game.", 5.0, beforeScore));
    program.send(vortest::clickAt(22, 52));  // NO
    int status = program.waitForEnd();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_NE(program.output().rfind("Thank you for playing VOR."), std::string::npos);
}

// A terminal that does no mouse reporting: the game is played by keys, the pointer where the arrows put it.
TEST(TerminalGame, ATurnByKeysWithoutAMouse) {
    vortest::PtyProgram program;
    program.copyGameImages();
    program.mouseAnswer = "\x1b[?1000;0$y";
    program.start();
    ASSERT_TRUE(program.waitFor("Not available"));
    program.send("\r");
    ASSERT_TRUE(program.waitFor("Hello, John Doe."));
    size_t beforeThrow = program.output().size();
    program.send("r");  // ROLL
    ASSERT_TRUE(throwEnded(program)) << "the throw did not end";
    if (vortest::showsQuintroTitle(program)) GTEST_SKIP() << vortest::kQuintroThrown;
    EXPECT_NE(program.output().find('o', beforeThrow), std::string::npos);  // faces of thrown dice

    size_t beforeArrows = program.output().size();
    program.send("\x1b[A");  // Up: the first empty box, Ones of the first column
    ASSERT_TRUE(program.waitFor("\x1b[3;22H", 5.0, beforeArrows));
    program.send("\x1bOA");  // Up again, as a terminal in application mode sends it: Chance
    ASSERT_TRUE(program.waitFor("\x1b[20;22H", 5.0, beforeArrows));
    size_t beforeScore = program.output().size();
    program.send("\r");  // Enter scores the box under the pointer
    ASSERT_TRUE(program.waitFor("When the dice refuse to cooperate with", 5.0, beforeScore));

    program.send("Q");
    ASSERT_TRUE(program.waitFor("You haven't finished this game.", 5.0, beforeScore));
    program.send("N");
    int status = program.waitForEnd();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_NE(program.output().rfind("Thank you for playing VOR."), std::string::npos);
}

// A key is taken where the pointer is when it is read: Enter after the arrows scores the box they
// chose, though a mouse motion (a touchpad's) follows it in the same read.
TEST(TerminalGame, AKeyActsWhereThePointerIsWhenItIsReadNotWhereALaterMotionPutsIt) {
    vortest::PtyProgram program;
    size_t beforeThrow = 0;
    ASSERT_NO_FATAL_FAILURE(startAndThrow(program, beforeThrow));
    if (vortest::showsQuintroTitle(program)) GTEST_SKIP() << vortest::kQuintroThrown;
    size_t beforeArrows = program.output().size();
    program.send("\x1b[A\x1b[A");  // Up twice: Ones of the first column, then Chance
    ASSERT_TRUE(program.waitFor("\x1b[20;22H", 5.0, beforeArrows));
    ASSERT_TRUE(program.waitForIdle());
    size_t beforeScore = program.output().size();
    program.send("\r\x1b[<35;50;5M");  // Enter, and the mouse moved off the card (row 5, column 50)
    EXPECT_TRUE(program.waitFor("When the dice refuse to cooperate with", 5.0, beforeScore))
        << "Enter did not score Chance";
}

}  // namespace
