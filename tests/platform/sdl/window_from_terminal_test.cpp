// The programs started from a terminal: the window program without a display says so in one line
// and ends with status 1; neither program lets a library's lines reach the player's terminal.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/sdl/x_session.h"
#include "platform/terminal/pty_program.h"

namespace {

using vortest::PtyProgram;

TEST(WindowFromTerminal, WithoutADisplayOneLineAndStatusOne) {
    const struct {
        const char* display;
        const char* line;
    } cases[] = {
        {nullptr, "vor-sdl: no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set.\r\n"},
        {":987654", "vor-sdl: no display to open a window on: none answers at DISPLAY=:987654.\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        PtyProgram program;
        program.copyGameImages();
        program.binary = VOR_SDL_BINARY;
        program.environment = {{"DISPLAY", c.display}, {"WAYLAND_DISPLAY", nullptr}, {"XDG_RUNTIME_DIR", nullptr},
                               {"SDL_VIDEODRIVER", nullptr}, {"ASAN_OPTIONS", "detect_leaks=0"}};  // the bus library's
        program.start();
        int status = program.waitForEnd(10.0);
        ASSERT_GE(status, 0) << "still running without a window";
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
        EXPECT_EQ(program.output(), c.line);
    }
}

std::string withoutReturns(std::string text) {
    std::erase(text, '\r');
    return text;
}

// The command a player types, with standard error a terminal, a pipe and a file: the one line alone
// (a display library's own complaint about XDG_RUNTIME_DIR never comes with it).
TEST(WindowFromTerminal, WithoutAnyDisplayVariableOnlyTheProgramsLine) {
    const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR ") + VOR_SDL_BINARY +
                                " </dev/null";
    const struct {
        const char* what;
        const char* redirection;
        bool fromFile;
    } cases[] = {{"a terminal", "", false}, {"a pipe", " 2>&1 >/dev/null | cat", false}, {"a file", " 2>stderr.txt", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PtyProgram program;
        program.copyGameImages();
        program.binary = "/bin/sh";
        program.arguments = {"-c", command + c.redirection};
        program.environment = {{"SDL_VIDEODRIVER", nullptr}, {"ASAN_OPTIONS", "detect_leaks=0"}};
        program.start();
        ASSERT_GE(program.waitForEnd(10.0), 0) << "still running without a window";
        std::string shown = program.output();
        if (c.fromFile) {
            std::ostringstream text;
            text << std::ifstream(program.directory() + "/stderr.txt").rdbuf();
            EXPECT_EQ(shown, "");
            shown = text.str();
        }
        EXPECT_EQ(withoutReturns(shown), "vor-sdl: no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set.\n");
    }
}

// ALSA prints a page of errors when it finds no sound card; a machine with one prints nothing anyway.
TEST(WindowFromTerminal, NoLibrarysLinesReachTheTerminal) {
    if (access("/usr/bin/Xvfb", X_OK) != 0) GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb)";
    sdltest::XServer server;
    ASSERT_TRUE(server.started());
    std::string display = server.display();
    for (const char* binary : {VOR_BINARY, VOR_SDL_BINARY}) {
        SCOPED_TRACE(binary);
        PtyProgram program;
        program.copyGameImages();
        program.binary = binary;
        program.environment = {{"DISPLAY", display.c_str()}, {"SDL_AUDIODRIVER", "alsa"}, {"XDG_RUNTIME_DIR", nullptr},
                               {"ASAN_OPTIONS", "detect_leaks=0"}};  // the X libraries keep their caches to the end
        program.start();
        program.readFor(2.0);
        program.send("\r");  // accept the name: a click's tone opens the audio device
        program.readFor(2.0);
        program.signal(SIGTERM);
        ASSERT_GE(program.waitForEnd(10.0), 0);
        for (const char* text : {"ALSA", "XDG_RUNTIME_DIR", "error:"}) {
            EXPECT_EQ(program.output().find(text), std::string::npos) << text << " in " << program.output();
        }
    }
}

}  // namespace
