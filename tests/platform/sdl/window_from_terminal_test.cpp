// The programs started from a terminal: the window program without a display says so in one line
// and ends with status 1; neither program lets a library's lines reach the player's terminal, nor
// has a session bus started for the display where none runs; the window's dead keys compose from a
// small table; the programs' peak memory stays under its line.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdl/x_session.h"
#include "platform/terminal/pty_program.h"
#include "support/scratch_directory.h"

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
            ASSERT_TRUE(program.waitUntil([&] { return sdltest::audioThreadRuns(program.pid()); }, 20.0));
        }
        EXPECT_EQ(busProcessesFor(display, program.pid()), 0);
    }
}

long statusKilobytes(pid_t pid, const char* field) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string prefix = std::string(field) + ":";
    for (std::string line; std::getline(in, line);)
        if (line.rfind(prefix, 0) == 0) return std::atol(line.c_str() + prefix.size());
    return -1;
}

// The window's input method composes what the name field can hold, from a table of the sequences
// that type ASCII: a dead key and space give the dead key's own character (on a US-international
// keyboard the apostrophe is a dead key), and the locale's table of some 5700 sequences is not read
// (it held 0.4 MB of the window's own memory, which is counted without the libraries' shared pages).
TEST(WindowFromTerminal, TheNameFieldsDeadKeysComposeFromASmallTable) {
    if (access("/usr/bin/Xvfb", X_OK) != 0) GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb)";
    sdltest::XServer server;
    ASSERT_TRUE(server.started());
    ASSERT_EQ(server.run("setxkbmap us intl"), 0);
    std::string display = server.display();
    std::vector<std::pair<std::string, const char*>> environment = {
        {"DISPLAY", display.c_str()}, {"LC_ALL", "C.UTF-8"}, {"XCOMPOSEFILE", nullptr},
        {"SDL_AUDIODRIVER", nullptr}, {"ASAN_OPTIONS", "detect_leaks=0"}};
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    {
        PtyProgram window;
        window.copyGameImages();
        window.binary = VOR_SDL_BINARY;
        window.environment = environment;
        window.start();
        ASSERT_TRUE(window.waitForIdle(20.0));  // the setup screen: the input method is open
        long own = statusKilobytes(window.pid(), "RssAnon");
        RecordProperty("ownKilobytes", std::to_string(own));
        EXPECT_LT(own, 1600);
    }
#endif
    PtyProgram window;
    window.copyGameImages();
    window.binary = VOR_SDL_PROBE_BINARY;
    std::string dump = window.directory() + "/frame.dump";
    environment.push_back({"VOR_SDL_FRAME_DUMP", dump.c_str()});
    window.environment = environment;
    window.start();
    ASSERT_TRUE(window.waitForIdle(20.0));
    ASSERT_EQ(server.run("xdotool search --name '^VOR$' windowfocus --sync %1 key --delay 50 "
                         "BackSpace O dead_acute space B"), 0);
    sdl::FrameDump frame;
    std::string typed;
    ASSERT_TRUE(window.waitUntil([&] {
        if (!sdl::readFrameDump(dump, frame)) return false;
        typed.clear();
        for (size_t cell = 0; cell < frame.cells.size(); cell += 2) typed += static_cast<char>(frame.cells[cell]);
        return typed.find("O'B") != std::string::npos;
    }, 20.0)) << "the name field holds no O'B";
}

// Each program's peak memory, through its first tone (the name accepted: a click's), under its line:
// the terminal's 9 MB, the window's a quarter of Debian's tali's (40.8 MB at its second start on one X
// server), as the front ends' benchmark measures them. SDL's dummy driver wakes for every buffer as a
// sound card's does, and the device closes 0.2 s after the tone.
TEST(WindowFromTerminal, PeakMemoryThroughTheFirstToneIsUnderTheLine) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitizer's own memory hides the program's";
#endif
#ifndef VOR_PROGRAMS_HOLD_CXX_RUNTIME
    GTEST_SKIP() << "the lines are those of programs that hold the C++ runtime's parts (a package's load the shared one)";
#endif
    if (access("/usr/bin/Xvfb", X_OK) != 0) GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb)";
    sdltest::XServer server;
    ASSERT_TRUE(server.started());
    std::string display = server.display();
    const struct {
        const char* binary;
        double lineMegabytes;
    } cases[] = {{VOR_BINARY, 9.0}, {VOR_SDL_BINARY, 40.8 / 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.binary);
        bool window = std::string(c.binary) == VOR_SDL_BINARY;
        PtyProgram program;
        program.copyGameImages();
        program.binary = c.binary;
        program.environment = {{"SDL_AUDIODRIVER", "dummy"}, {"DISPLAY", window ? display.c_str() : nullptr}};
        program.start();
        ASSERT_TRUE(program.waitForIdle(20.0));  // the setup screen
        if (window) ASSERT_EQ(server.run("xdotool search --name '^VOR$' windowfocus --sync %1 key Return"), 0);
        else program.send("\r");
        ASSERT_TRUE(program.waitUntil([&] { return sdltest::audioThreadRuns(program.pid()); }, 20.0)) << "no tone";
        ASSERT_TRUE(program.waitUntil([&] { return !sdltest::audioThreadRuns(program.pid()); }, 20.0));
        ASSERT_TRUE(program.waitForIdle(20.0));  // the board
        long peak = statusKilobytes(program.pid(), "VmHWM");
        RecordProperty(window ? "windowPeakKilobytes" : "terminalPeakKilobytes", std::to_string(peak));
        EXPECT_LT(peak, c.lineMegabytes * 1024);
    }
}

}  // namespace
