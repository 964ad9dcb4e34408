// A private X server (Xvfb) and the window program run under it, for the window tests.
#pragma once

#include <sys/types.h>

#include <string>

#include "platform/sdl/frame_dump.h"
#include "support/scratch_directory.h"

namespace sdltest {

// Xvfb with a screen of `screen` pixels ("WIDTHxHEIGHT") on a display number it picks itself;
// stopped on destruction.
class XServer {
public:
    explicit XServer(const std::string& screen = "1280x1024");
    ~XServer();
    bool started() const { return display_ >= 0; }
    std::string display() const {
        std::string name = ":";
        name += std::to_string(display_);
        return name;
    }
    // Ends the server, as when it dies under its clients.
    void stop();
    // Runs a shell command against this display; gives its exit status.
    int run(const std::string& command) const;
    // Asks the window with this title to close, as a window manager's close button does.
    bool closeWindow(const std::string& title) const;

private:
    pid_t pid_ = -1;
    int display_ = -1;
};

// Whether the program's SDL audio device is open: SDL's audio thread runs in it.
bool audioThreadRuns(pid_t pid);

// build/vor-sdl in a fresh game directory holding the images, its frames dumped to a file.
class WindowProgram {
public:
    // `hidden`, when given, is a folder the program runs without: an empty one is mounted over it
    // in a mount namespace of the program's own (see canHideFolders). `option`, when given, is the
    // program's one argument.
    // With `dumpFrames` false no frame is dumped (the dump holds the window's pixels whole): only
    // the trace is written, which waitForWholeFrame reads. `binary` is the window program run.
    WindowProgram(const XServer& server, const std::string& directory, const std::string& hidden = "",
                  const char* option = nullptr, bool dumpFrames = true, const char* binary = VOR_SDL_PROBE_BINARY);
    static bool canHideFolders();
    ~WindowProgram();  // kills the program when it is still running
    // Waits until a dumped frame satisfies `ready`; false after `seconds`. On a loaded machine the
    // sanitizer build may take several times the game's own pauses (a throw's 2.5 s took over 15).
    template <typename Ready>
    bool waitFrame(Ready ready, sdl::FrameDump& frame, double seconds = 30) const {
        for (double waited = 0; waited < seconds; waited += 0.05) {
            if (sdl::readFrameDump(dumpPath_, frame) && ready(frame)) return true;
            sleepSeconds(0.05);
        }
        return false;
    }
    // Without the dump: waits until the trace tells of `count` frames of most of the screen; false after `seconds`.
    bool waitForWholeFrame(double seconds = 30, int count = 1) const;
    // Waits for the program's end; false after `seconds`. Then status() and output() tell.
    bool waitExit(double seconds);
    int status() const { return status_; }
    std::string output() const;
    std::string errors() const;  // what it wrote to standard error
    pid_t pid() const { return pid_; }

private:
    static void sleepSeconds(double seconds);
    std::string directory_, dumpPath_;
    vortest::ScratchDirectory home_;  // HOME of the program: what libraries keep of their own
    pid_t pid_ = -1;
    int status_ = -1;
};

}  // namespace sdltest
