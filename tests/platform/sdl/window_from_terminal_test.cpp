// The programs started from a terminal: the window program without a display says so in one line
// and ends with status 1; neither program lets a library's lines reach the player's terminal.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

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
