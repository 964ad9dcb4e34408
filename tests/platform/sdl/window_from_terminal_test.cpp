// The programs started from a terminal: the window program without a display says so in one line
// and ends with status 1; neither program lets a library's lines reach the player's terminal, nor
// has a session bus started for the display where none runs.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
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

// When the process started, in clock ticks since the machine's start; 0 when it has gone.
long long startOf(const std::string& pid) {
    std::ifstream in("/proc/" + pid + "/stat");
    std::string line;
    std::getline(in, line);
    std::istringstream fields(line.substr(line.rfind(')') + 1));
    std::string field;
    for (int i = 3; i <= 22 && fields >> field; ++i) {
        if (i == 22) return std::atoll(field.c_str());
    }
    return 0;
}

// The processes that D-Bus's X11 autolaunch left running for `display` since `program` started (the
// bus daemon and dbus-launch, which watches the display to end it); not those of an earlier server
// that had the display's number.
int busProcessesFor(const std::string& display, pid_t program) {
    namespace fs = std::filesystem;
    long long since = startOf(std::to_string(program));
    int found = 0;
    std::error_code error;
    for (const auto& process : fs::directory_iterator("/proc", error)) {
        std::ifstream commandLine(process.path() / "cmdline");
        std::string command;
        std::getline(commandLine, command, '\0');
        std::string name = fs::path(command).filename().string();
        if ((name != "dbus-daemon" && name != "dbus-launch") || startOf(process.path().filename()) < since) continue;
        std::ifstream environment(process.path() / "environ");
        for (std::string setting; std::getline(environment, setting, '\0');) found += setting == "DISPLAY=" + display;
    }
    return found;
}

// Whether SDL's audio device is open in the program: its audio thread runs.
bool audioThreadRuns(pid_t pid) {
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream name(task.path() / "comm");
        std::string text;
        if (std::getline(name, text) && text.rfind("SDLAudio", 0) == 0) return true;
    }
    return false;
}

// SDL connects to the session bus at its first initialisation: the window's at its start, the
// terminal's when the first sound opens the audio device. With no bus running, that would start one.
TEST(WindowFromTerminal, NoSessionBusStartedWhereNoneRuns) {
    if (access("/usr/bin/Xvfb", X_OK) != 0) GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb)";
    if (access("/usr/bin/dbus-launch", X_OK) != 0) GTEST_SKIP() << "nothing to start a bus (Debian package dbus-x11)";
    for (const char* binary : {VOR_SDL_BINARY, VOR_BINARY}) {
        SCOPED_TRACE(binary);
        sdltest::XServer server;
        ASSERT_TRUE(server.started());
        std::string display = server.display();
        PtyProgram program;
        program.copyGameImages();
        program.binary = binary;
        program.environment = {{"DISPLAY", display.c_str()},    {"SDL_AUDIODRIVER", "dummy"},
                               {"DBUS_SESSION_BUS_ADDRESS", nullptr}, {"XDG_RUNTIME_DIR", nullptr},
                               {"ASAN_OPTIONS", "detect_leaks=0"}};
        program.start();
        ASSERT_TRUE(program.waitForIdle(20.0));  // the setup screen: the window is open
        if (std::string(binary) == VOR_BINARY) {
            program.send("\r");  // accept the name: a click's tone opens the audio device
            ASSERT_TRUE(program.waitUntil([&] { return audioThreadRuns(program.pid()); }, 20.0));
        }
        EXPECT_EQ(busProcessesFor(display, program.pid()), 0);
    }
}

}  // namespace
