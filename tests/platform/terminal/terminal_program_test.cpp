// The terminal program in a pseudo-terminal: its modes, a click, glyphs and colours, sizes and every end.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/terminal/cell_look.h"
#include "platform/utf8.h"
#include "pty_program.h"
#include "support/scratch_directory.h"

namespace {

using vortest::PtyProgram;

const char* const kModesOn[] = {"\x1b[?1049h", "\x1b[?25l", "\x1b[?1000h", "\x1b[?1003h", "\x1b[?1006h"};
const char* const kModesOff[] = {"\x1b[?1000l", "\x1b[?1003l", "\x1b[?1006l", "\x1b[?25h", "\x1b[?1049l"};
const std::string kLeaveScreen = "\x1b[?1049l";

bool exitedWith(int status, int code) { return status >= 0 && WIFEXITED(status) && WEXITSTATUS(status) == code; }

// What the program wrote after it left the alternate screen.
std::string afterLeaving(const std::string& output) {
    size_t at = output.rfind(kLeaveScreen);
    return at == std::string::npos ? "" : output.substr(at + kLeaveScreen.size());
}

void expectHandedBack(const std::string& output) {
    for (const char* mode : kModesOn) EXPECT_NE(output.find(mode), std::string::npos) << mode;
    size_t takenAt = output.find("\x1b[?1049h");
    for (const char* mode : kModesOff) EXPECT_NE(output.find(mode, takenAt), std::string::npos) << mode;
}

std::string utf8Glyphs(const std::vector<uint8_t>& codes) {
    std::string out;
    for (uint8_t code : codes) utf8::append(out, terminal::glyphOf(code));
    return out;
}

TEST(TerminalProgram, ClickOnQuitEndsWithTheFarewellOnTheMainScreen) {
    PtyProgram program;
    program.start();
    ASSERT_TRUE(program.waitFor("John Doe"));
    program.send("\r");
    ASSERT_TRUE(program.waitFor("Hello, John Doe."));
    program.send("\x1b[<35;60;10M\x1b[<0;70;13M\x1b[<0;70;13m");  // QUIT
    int status = program.waitForEnd();
    EXPECT_TRUE(exitedWith(status, 0));
    expectHandedBack(program.output());
    EXPECT_EQ(afterLeaving(program.output()), "Thank you for playing VOR.\r\n");
    EXPECT_EQ(program.output().find("ALSA"), std::string::npos);  // library chatter kept off the screen
}

TEST(TerminalProgram, PointerIsTheInvertedCellUnderTheMouse) {
    PtyProgram program;
    program.write("MAIN.IMG", vortest::screenImage(vortest::videoWith(std::vector<uint8_t>(2000, 'x'), 0x1E)));
    program.start();
    ASSERT_TRUE(program.waitFor("John Doe"));
    program.send("\r");
    ASSERT_TRUE(program.waitFor("Hello, John Doe."));
    ASSERT_TRUE(program.waitForIdle());
    size_t before = program.output().size();
    program.send("\x1b[<35;42;14M");  // from row 13, column 41, where setup put it, one cell on
    ASSERT_TRUE(program.waitFor("\x1b[14;42H", 5.0, before));
    ASSERT_TRUE(program.waitForIdle());
    std::string step = program.output().substr(before);
    // The cell left is drawn as video memory has it (0x1E), the one reached inverted (0x1E ^ 0x77).
    EXPECT_EQ(step.find("\x1b[13;41H"), 0u) << testing::PrintToString(step);
    const std::string reached = "x\x1b[14;42H\x1b[94;43mx";
    EXPECT_EQ(step.rfind(reached), step.size() - reached.size()) << testing::PrintToString(step);
}

TEST(TerminalProgram, GlyphsAndColoursOfBothModes) {
    struct Case {
        const char* colorterm;
        std::string pen;
    };
    const Case cases[] = {{nullptr, "\x1b[93;41m"},
                          {"truecolor", "\x1b[38;2;255;255;85;48;2;170;0;0m"},
                          {"24bit", "\x1b[38;2;255;255;85;48;2;170;0;0m"}};
    const std::vector<uint8_t> codes = {1, 14, 19, 0, 255, 32, 219, 127, 201};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colorterm ? c.colorterm : "(unset)");
        PtyProgram program;
        program.colorterm = c.colorterm;
        program.write("SETUP.IMG", vortest::screenImage(vortest::videoWith(codes, 0x4E)));
        program.start();
        EXPECT_TRUE(program.waitFor("\x1b[H" + c.pen + "\xe2\x98\xba\xe2\x99\xab\xe2\x80\xbc   \xe2\x96\x88"
                                    "\xe2\x8c\x82\xe2\x95\x94"));
    }
}

// Without mouse reporting the setup screen says so, and the game goes on with the keys.
TEST(TerminalProgram, MouseRefusedByTheTerminalLeavesTheGameToTheKeys) {
    for (const char* answer : {"\x1b[?1000;0$y", "\x1b[?1000;4$y"}) {
        SCOPED_TRACE(answer + 1);
        PtyProgram program;
        program.mouseAnswer = answer;
        program.start();
        ASSERT_TRUE(program.waitFor("Not available"));
        ASSERT_TRUE(program.waitFor("John Doe"));
        EXPECT_EQ(program.output().find("Installed"), std::string::npos);
        program.send("\r");
        ASSERT_TRUE(program.waitFor("Hello, John Doe."));
        program.send("q");  // QUIT before the first throw: no question
        EXPECT_TRUE(exitedWith(program.waitForEnd(), 0));
        expectHandedBack(program.output());
        EXPECT_EQ(afterLeaving(program.output()), "Thank you for playing VOR.\r\n");
    }
}

TEST(TerminalProgram, SilentTerminalCountsAsHavingAMouse) {
    PtyProgram program;
    program.mouseAnswer = "";
    program.start();
    EXPECT_TRUE(program.waitFor("Installed"));
    EXPECT_TRUE(program.waitFor(" 3 button"));
}

TEST(TerminalProgram, ControlBytesOfANameAreSentAsGlyphs) {
    std::vector<uint8_t> name;
    for (uint8_t code = 1; code <= 21; ++code) {
        if (code != '\r' && code != '\n') name.push_back(code);
    }
    PtyProgram program;
    program.write("PLAYER.CFG", std::string(name.begin(), name.end()) + "\r\n");
    program.start();
    const std::string glyphs = utf8Glyphs(name);
    ASSERT_TRUE(program.waitFor(glyphs));
    program.send("\r");
    ASSERT_TRUE(program.waitFor(glyphs, 5.0, program.output().find(glyphs) + 1));  // on the board
    program.send("\x1b[<0;70;13M\x1b[<0;70;13m");
    EXPECT_TRUE(exitedWith(program.waitForEnd(), 0));
    const std::string& output = program.output();
    size_t end = output.rfind(kLeaveScreen);
    ASSERT_NE(end, std::string::npos);
    for (size_t at = 0; at < end; ++at) {
        unsigned char byte = static_cast<unsigned char>(output[at]);
        ASSERT_TRUE(byte >= 32 || byte == 0x1b) << "control byte " << int(byte) << " at " << at;
    }
}

TEST(TerminalProgram, MissingBoardEndsWithTheImageError) {
    PtyProgram program;
    program.remove("MAIN.IMG");
    program.start();
    ASSERT_TRUE(program.waitFor("John Doe"));
    program.send("\r");
    EXPECT_TRUE(exitedWith(program.waitForEnd(), 0));
    expectHandedBack(program.output());
    EXPECT_EQ(afterLeaving(program.output()), "Error: Image file not found.\r\n");
}

TEST(TerminalProgram, SmallTerminalIsAskedToGrowAndWaitedFor) {
    for (bool grows : {true, false}) {
        SCOPED_TRACE(grows ? "grows when asked" : "grows later");
        PtyProgram program;
        program.start(80, 24);
        ASSERT_TRUE(program.waitFor("\x1b[8;25;80t"));
        if (!grows) {
            ASSERT_TRUE(program.waitFor("80 x 24"));
            EXPECT_EQ(program.output().find("\x1b[?1000$p"), std::string::npos);  // setup waits
        }
        program.resize(80, 25);
        EXPECT_TRUE(program.waitFor("John Doe"));
        EXPECT_EQ(program.output().find("80 x 24") != std::string::npos, !grows);
    }
}

TEST(TerminalProgram, ResizeRepaintsTheWholeScreen) {
    PtyProgram program;
    program.start();
    ASSERT_TRUE(program.waitFor("John Doe"));
    ASSERT_TRUE(program.waitForIdle());
    size_t before = program.output().size();
    program.resize(100, 30);
    ASSERT_TRUE(program.waitFor("\x1b[2J", 5.0, before));
    EXPECT_TRUE(program.waitFor("John Doe", 5.0, before));
}

// In a 100x30 terminal the page sits 10 columns in and 2 rows down: drawn there, and a click on
// QUIT where it is drawn (row 15, column 80 of the terminal) is a click on QUIT.
TEST(TerminalProgram, LargerTerminalShowsThePageCentredAndMapsTheMouse) {
    PtyProgram program;
    program.start(100, 30);
    ASSERT_TRUE(program.waitFor("John Doe"));
    EXPECT_NE(program.output().find("\x1b[3;11H"), std::string::npos) << "row 1, column 1 not at (3, 11)";
    EXPECT_EQ(program.output().find("\x1b[H"), std::string::npos) << "something drawn at the top left";
    program.send("\r");
    ASSERT_TRUE(program.waitFor("Hello, John Doe."));
    EXPECT_NE(program.output().find("\x1b[15;51H"), std::string::npos) << "the pointer not at row 13, column 41";
    program.send("\x1b[<35;60;10M\x1b[<0;80;15M\x1b[<0;80;15m");
    int status = program.waitForEnd();
    EXPECT_TRUE(exitedWith(status, 0)) << "the click on QUIT as drawn did not end the game";
    EXPECT_EQ(afterLeaving(program.output()), "Thank you for playing VOR.\r\n");
}

TEST(TerminalProgram, IdleScreenSendsOnlyItsBlinkingCells) {
    PtyProgram program;
    std::vector<uint8_t> video = vortest::videoWith({'A'}, 0x1F);
    video[2 * 40] = 14;
    video[2 * 40 + 1] = 0x9E;  // blinking yellow on blue at row 1, column 41
    program.write("SETUP.IMG", vortest::screenImage(video));
    program.start();
    ASSERT_TRUE(program.waitFor("John Doe"));
    size_t drawn = program.output().size();
    ASSERT_TRUE(program.waitFor("\x1b[1;41H", 2.0, drawn)) << "the cell does not blink";  // the page drawn before it
    size_t before = program.output().size();
    program.readFor(1.0);  // what a second of the idle screen sends
    std::string idle = program.output().substr(before);
    size_t redraws = 0;
    for (size_t at = idle.find("\x1b[1;41H"); at != std::string::npos; at = idle.find("\x1b[1;41H", at + 1)) {
        ++redraws;
    }
    EXPECT_GE(redraws, 3u);  // four phases a second
    EXPECT_LE(redraws, 6u);
    // Each redraw is the move, at most a full pen change and the glyph; nothing else is sent.
    EXPECT_LE(idle.size(), redraws * std::string("\x1b[1;41H\x1b[93;44m\xe2\x99\xab").size());
}

TEST(TerminalProgram, NotOnATerminalThereIsNoMouse) {
    PtyProgram program;  // only for its directory
    vortest::ScratchDirectory home;
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    pid_t child = fork();
    if (child == 0) {
        if (chdir(program.directory().c_str()) != 0) _exit(126);
        setenv("HOME", home.path().c_str(), 1);
        int nothing = open("/dev/null", O_RDONLY);
        dup2(nothing, STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        execl(VOR_BINARY, VOR_BINARY, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(got));
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(exitedWith(status, 0));
    EXPECT_EQ(text.find('\x1b'), std::string::npos);
    EXPECT_NE(text.find("\xe2\x96\xa0" + std::string(15, ' ') + "Not available"), std::string::npos);
}

}  // namespace
