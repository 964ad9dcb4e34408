// The terminal asked at the start whether it decodes UTF-8: one that does keeps its picture whatever
// the locale says; a Latin-1 or an ASCII one gets bytes it can show, with its own line-drawing set.
#include <gtest/gtest.h>

#include <signal.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/terminal/pty_program.h"
#include "support/scratch_directory.h"

namespace {

constexpr std::string_view kProbeErased = "\x1b[0m\x1b[2;1H\x1b[K";
constexpr std::string_view kDoubleFrame = "\xe2\x95\x90";  // the setup screen's frame, in UTF-8

// What the program drew after its probe, up to the setup screen's name.
std::string drawnOnSetup(vortest::PtyProgram& program, std::string_view name = "John Doe") {
    program.copyGameImages();
    program.start();
    EXPECT_TRUE(program.waitFor(name));
    std::string drawn = program.output();
    size_t probed = drawn.find(kProbeErased);
    EXPECT_NE(probed, std::string::npos) << "no probe";
    program.signal(SIGTERM);
    program.waitForEnd();
    return probed == std::string::npos ? drawn : drawn.substr(probed + kProbeErased.size());
}

bool onlyAscii(const std::string& bytes) {
    for (char byte : bytes) {
        if (static_cast<unsigned char>(byte) >= 0x80) return false;
    }
    return true;
}

TEST(TerminalCharset, AUtf8TerminalKeepsItsPictureInTheCLocale) {
    vortest::PtyProgram usual;
    std::string expected = drawnOnSetup(usual);
    vortest::PtyProgram plainLocale;
    plainLocale.environment = {{"LC_ALL", "C"}, {"LANG", nullptr}};
    std::string drawn = drawnOnSetup(plainLocale);
    EXPECT_NE(drawn.find(kDoubleFrame), std::string::npos);
    EXPECT_EQ(drawn, expected);
}

TEST(TerminalCharset, AnAsciiTerminalGetsItsLineDrawingSetAndNoOtherByte) {
    for (bool answers : {true, false}) {
        SCOPED_TRACE(answers ? "the terminal answers two cells" : "no answer, the C locale");
        vortest::PtyProgram program;
        program.cursorAnswer = answers ? "\x1b[2;3R" : "";
        program.environment = {{"LC_ALL", answers ? "C.UTF-8" : "C"}, {"LANG", nullptr}};
        std::string drawn = drawnOnSetup(program);
        EXPECT_TRUE(onlyAscii(drawn)) << testing::PrintToString(drawn);
        EXPECT_NE(drawn.find("\x1b(0"), std::string::npos) << "no frame drawn with the line-drawing set";
        EXPECT_NE(drawn.find("John Doe"), std::string::npos);
    }
}

// The probe's character is erased in the same write that shows it and asks where the cursor went,
// never left on the terminal while the answer is awaited: a screen reader that speaks a terminal's
// new text would read it out.
TEST(TerminalCharset, TheProbesCharacterIsErasedBeforeItsAnswerComes) {
    vortest::PtyProgram program;
    program.cursorAnswer = "";  // no answer: the program waits its while for one
    program.copyGameImages();
    program.start();
    ASSERT_TRUE(program.waitFor("\x1b[6n"));
    std::string drawn = program.output();
    EXPECT_EQ(drawn.substr(drawn.find("\x1b[6n") + 4, kProbeErased.size()), kProbeErased);
    program.signal(SIGTERM);
    program.waitForEnd();
}

// A Latin-1 locale (made for the test, when the system can) on a terminal that answers two cells.
TEST(TerminalCharset, ALatin1TerminalGetsLatin1Bytes) {
    vortest::ScratchDirectory locales;
    std::string make = "localedef -i en_US -f ISO-8859-1 " + locales.path() + "/en_US.ISO-8859-1 >/dev/null 2>&1";
    if (std::system(make.c_str()) != 0) GTEST_SKIP() << "cannot make a Latin-1 locale (localedef, locales)";
    vortest::PtyProgram program;
    program.cursorAnswer = "\x1b[2;3R";
    program.environment = {{"LOCPATH", locales.path().c_str()}, {"LC_ALL", "en_US.ISO-8859-1"}, {"LANG", nullptr}};
    program.write("PLAYER.CFG", "J\x94rg\r\n");  // code page 437's o with diaeresis
    std::string drawn = drawnOnSetup(program, "J\xf6rg");
    EXPECT_EQ(drawn.find(kDoubleFrame), std::string::npos);
    EXPECT_NE(drawn.find("\x1b(0"), std::string::npos);
}

}  // namespace

namespace {

// A terminal that answers the probe as one decoding UTF-8 needs no locale, and none is loaded: the
// locale's tables would only cost memory.
TEST(TerminalCharset, AUtf8TerminalLoadsNoLocale) {
    if (access("/usr/lib/locale/C.utf8/LC_CTYPE", R_OK) != 0) GTEST_SKIP() << "no C.UTF-8 locale to load";
    vortest::PtyProgram program;
    program.copyGameImages();
    program.environment = {{"LANG", "C.UTF-8"}, {"LC_ALL", nullptr}, {"LC_CTYPE", nullptr}};
    program.start();
    ASSERT_TRUE(program.waitFor("John Doe"));
    std::ifstream maps("/proc/" + std::to_string(program.pid()) + "/maps");
    for (std::string line; std::getline(maps, line);) EXPECT_EQ(line.find("/usr/lib/locale/"), std::string::npos) << line;
    program.signal(SIGTERM);
    EXPECT_GE(program.waitForEnd(), 0);
}

}  // namespace
