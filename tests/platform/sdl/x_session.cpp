// Starting Xvfb and the window program, and a window manager's close request sent through Xlib.
#include "platform/sdl/x_session.h"

#include <X11/Xlib.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace sdltest {
namespace {

std::string commandOutput(const std::string& command) {
    std::string out;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[256];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    pclose(pipe);
    return out;
}

// Reads the display number that Xvfb writes to `fd` once it accepts clients.
int readDisplayNumber(int fd) {
    std::string text;
    pollfd p{fd, POLLIN, 0};
    while (text.find('\n') == std::string::npos && poll(&p, 1, 10000) > 0) {
        char buffer[32];
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    return text.empty() ? -1 : std::atoi(text.c_str());
}

}  // namespace

XServer::XServer(const std::string& screen) {
    if (access("/usr/bin/Xvfb", X_OK) != 0) return;
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
        close(fds[0]);
        int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        std::string fd = std::to_string(fds[1]), depth = screen + "x24";
        // -noreset: by default the server resets as its last client leaves, and refuses a client that
        // connects meanwhile (openbox, started as a test's xdotool left, then gave up at once).
        execl("/usr/bin/Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", depth.c_str(), "-nolisten",
              "tcp", "-noreset", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    if (pid_ > 0) display_ = readDisplayNumber(fds[0]);
    close(fds[0]);
}

XServer::~XServer() { stop(); }

void XServer::stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

int XServer::run(const std::string& command) const {
    std::string line = "DISPLAY=";
    line += display();
    line += ' ';
    line += command;
    int status = std::system(line.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Xlib is opened at run time, so that the tests need no X library at link time.
bool XServer::closeWindow(const std::string& title) const {
    std::string search = "xdotool search --name '^";
    search += title;
    search += "$' 2>/dev/null";
    std::string id;
    std::string line = "DISPLAY=";
    line += display();
    line += ' ';
    line += search;
    id = commandOutput(line);
    void* x11 = dlopen("libX11.so.6", RTLD_NOW);
    if (id.empty() || !x11) return false;
    auto openDisplay = reinterpret_cast<Display* (*)(const char*)>(dlsym(x11, "XOpenDisplay"));
    auto internAtom = reinterpret_cast<Atom (*)(Display*, const char*, Bool)>(dlsym(x11, "XInternAtom"));
    auto sendEvent = reinterpret_cast<Status (*)(Display*, Window, Bool, long, XEvent*)>(dlsym(x11, "XSendEvent"));
    auto closeDisplay = reinterpret_cast<int (*)(Display*)>(dlsym(x11, "XCloseDisplay"));
    Display* d = openDisplay ? openDisplay(display().c_str()) : nullptr;
    if (!d || !internAtom || !sendEvent || !closeDisplay) return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = std::strtoul(id.c_str(), nullptr, 10);
    event.xclient.message_type = internAtom(d, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(internAtom(d, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    bool sent = sendEvent(d, event.xclient.window, False, NoEventMask, &event) != 0;
    closeDisplay(d);  // flushes the request
    return sent;
}

bool audioThreadRuns(pid_t pid) {
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream name(task.path() / "comm");
        std::string text;
        if (std::getline(name, text) && text.rfind("SDLAudio", 0) == 0) return true;
    }
    return false;
}

namespace {
const char* const kHide = "mount -t tmpfs vor-empty \"$1\" && exec \"$0\"";
}  // namespace

bool WindowProgram::canHideFolders() {
    return std::system("unshare -rm sh -c 'mount -t tmpfs vor-empty /mnt' >/dev/null 2>&1") == 0;
}

WindowProgram::WindowProgram(const XServer& server, const std::string& directory, const std::string& hidden,
                             const char* option, bool dumpFrames, const char* binary)
    : directory_(directory), dumpPath_(directory + "/frame.dump") {
    std::string display = server.display();
    pid_ = fork();
    if (pid_ != 0) return;
    if (chdir(directory.c_str()) != 0) _exit(127);
    int out = open("stdout.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out, 1);
    dup2(err, 2);
    setenv("DISPLAY", display.c_str(), 1);
    setenv("HOME", home_.path().c_str(), 1);
    setenv("XDG_CACHE_HOME", home_.path().c_str(), 1);  // Mesa's, which passes HOME by
    if (dumpFrames) setenv("VOR_SDL_FRAME_DUMP", dumpPath_.c_str(), 1);
    else setenv("VOR_SDL_TRACE", (directory + "/trace").c_str(), 1);
    setenv("SDL_AUDIODRIVER", "disk", 1);  // the tones go to a file: no sound card needed
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);  // the X libraries keep their caches to the end
    unsetenv("VOR_FONT");
    if (!hidden.empty())
        execlp("unshare", "unshare", "-rm", "sh", "-c", kHide, binary, hidden.c_str(), static_cast<char*>(nullptr));
    execl(binary, "vor-sdl", option, static_cast<char*>(nullptr));
    _exit(127);
}

WindowProgram::~WindowProgram() {
    if (pid_ <= 0 || status_ >= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
}

bool WindowProgram::waitForWholeFrame(double seconds, int count) const {
    for (double waited = 0; waited < seconds; waited += 0.05) {
        std::ifstream trace(directory_ + "/trace");
        std::string what;
        double when = 0;
        int cells = 0, whole = 0;
        while (trace >> what >> when >> cells) {
            if (what == "frame" && cells >= 1000 && ++whole == count) return true;
        }
        sleepSeconds(0.05);
    }
    return false;
}

bool WindowProgram::waitExit(double seconds) {
    for (double waited = 0; waited < seconds; waited += 0.05) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return true;
        }
        sleepSeconds(0.05);
    }
    return false;
}

std::string WindowProgram::output() const {
    std::ifstream in(directory_ + "/stdout.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string WindowProgram::errors() const {
    std::ifstream in(directory_ + "/stderr.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WindowProgram::sleepSeconds(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace sdltest
