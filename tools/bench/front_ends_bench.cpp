// The terminal program, the window program and Debian's tali side by side, each window program on a
// private Xvfb of its own: start to first screen, peak memory, threads, GL libraries mapped, wake-ups
// while idle on the board and after a short sound (both through SDL's dummy audio driver unless
// SDL_AUDIODRIVER names another), with the ratios against tali when it is installed.
// Usage: front_ends_bench [runs (5)] [idle seconds (3)]
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::system_clock;  // the window program's trace stamps its frames on it

// Starts each program as a child process, times its first output or window from outside, reads its
// costs from /proc and then kills it. main repeats oneRound, which adds Figures to AllRuns, and
// the report reduces them to medians and extremes and checks them against fixed limits. Window
// programs need an XSession that startX has opened and stopX closes afterwards. A figure of -1
// means not measured and ends up as a dash in the table. The thread maximum is shared:
// wakeupsPerSecond raises it and finish takes and resets it, so programs have to be measured one
// at a time.
constexpr const char* kTali = "/usr/games/tali";

// Seconds since the epoch, so that a value from here can be subtracted from a stamp written by
// another process. A double still resolves such a number to under a microsecond.
double now() { return std::chrono::duration<double>(Clock::now().time_since_epoch()).count(); }
void sleepFor(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

// One program's figures in one run; -1 where not measured.
struct Figures {
    double firstScreen = -1;  // seconds from the start: first screen (terminal), first frame (window)
    double mapped = -1;       // seconds from the start to its window mapped
    double peakMb = -1;
    int threads = -1;
    double idleWakeups = -1;   // per second, on the board
    double soundBurst = -1;    // per second, in the half second after the click: the sound itself
    double soundWakeups = -1;  // per second, from 0.5 s after a short sound
    std::string glLibraries;   // those mapped, or "none"
};

// --- /proc ----------------------------------------------------------------------------------

long statusField(const std::string& path, const std::string& field) {
    // If the process has gone, the file does not open, the loop never runs and the result is -1.
    // Otherwise atol skips the blanks after the colon and stops before a unit such as kB.
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(field + ":", 0) == 0) return std::atol(line.c_str() + field.size() + 1);
    return -1;
}

// Times each thread of the process gave up the processor to wait: each is one wake-up to come.
std::map<std::string, long> switchesByThread(pid_t pid) {
    std::map<std::string, long> counts;
    std::error_code error;
    // With the error code, a directory that cannot be opened gives an empty range instead of an
    // exception, so a process already gone yields an empty map.
    for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", error))
        counts[task.path().filename().string()] =
            std::max(0L, statusField((task.path() / "status").string(), "voluntary_ctxt_switches"));
    return counts;
}

int mostThreads = 0;  // of the program measured, in any look at it

// Looked at every 10 ms, so that a thread that ends meanwhile (the audio device's) still counts.
double wakeupsPerSecond(pid_t pid, double from, double seconds) {
    // A start time already past means begin at once. The burst after a click relies on this, as
    // sending the click has taken some time by then.
    sleepFor(std::max(0.0, from - now()));
    std::map<std::string, long> first = switchesByThread(pid), last = first;
    for (double end = now() + seconds; now() < end;) {
        sleepFor(0.01);
        std::map<std::string, long> counts = switchesByThread(pid);
        mostThreads = std::max(mostThreads, static_cast<int>(counts.size()));
        for (const auto& [thread, count] : counts) {
            last[thread] = count;
            // emplace does nothing for a thread already known, so only a thread that appears
            // during the measurement gets a base of 0, and all its switches count. One that ends
            // keeps its last count in `last`. For example, a thread going from 100 to 130 and a
            // new one last seen at 12 give 42 switches, or 14 per second over 3 s.
            first.emplace(thread, 0);
        }
    }
    long total = 0;
    for (const auto& [thread, count] : last) total += count - first[thread];
    return static_cast<double>(total) / seconds;
}

std::string glLibraries(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/maps");
    std::vector<std::string> found;
    for (std::string line; std::getline(in, line);) {
        // The path is the last field of a maps line. A library is usually mapped in several
        // pieces, so the search in `found` keeps each file name once.
        std::string name = line.substr(line.rfind(' ') + 1);
        std::string base = fs::path(name).filename().string();
        for (const char* gl : {"libGL", "libEGL", "libLLVM", "swrast", "libgallium", "_dri.so", "libglapi"})
            if (base.find(gl) != std::string::npos && std::find(found.begin(), found.end(), base) == found.end())
                found.push_back(base);
    }
    std::string text;
    for (const std::string& name : found) text += (text.empty() ? "" : ",") + name;
    return text.empty() ? "none" : text;
}

// The figures have to be read before the kill, because /proc drops the memory fields when the
// process ends. waitpid then collects the child so that no zombie stays behind.
void finish(pid_t pid, Figures& f) {
    std::string status = "/proc/" + std::to_string(pid) + "/status";
    // VmHWM is the highest resident size over the whole life of the process, in kB, so a single
    // reading at the end is enough: 9216 kB gives 9.0.
    f.peakMb = statusField(status, "VmHWM") / 1024.0;
    f.threads = std::max(mostThreads, static_cast<int>(statusField(status, "Threads")));
    // Without the reset the next program would inherit this one's thread count.
    mostThreads = 0;
    f.glLibraries = glLibraries(pid);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// --- The X server and its windows -----------------------------------------------------------

struct XSession {
    pid_t server = -1;
    std::string display;
    Display* x = nullptr;
};

bool startX(XSession& s) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    s.server = fork();
    if (s.server == 0) {
        int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
               "-noreset", static_cast<char*>(nullptr));  // no reset as a client leaves, refusing the next
        _exit(127);
    }
    close(fds[1]);
    char number[16] = {};
    pollfd p{fds[0], POLLIN, 0};
    if (poll(&p, 1, 10000) > 0 && read(fds[0], number, sizeof number - 1) > 0) {
        s.display = ":";
        s.display += std::to_string(std::atoi(number));
    }
    close(fds[0]);
    if (s.display.empty()) return false;
    s.x = XOpenDisplay(s.display.c_str());
    if (!s.x) return false;
    XSelectInput(s.x, DefaultRootWindow(s.x), SubstructureNotifyMask);
    return true;
}

// Works on a half-opened session too. The connection is closed before the server is ended, since
// Xlib by default exits the whole process when it finds its server gone.
void stopX(XSession& s) {
    if (s.x) XCloseDisplay(s.x);
    s.x = nullptr;
    // The test matters because kill with a pid of -1 would signal every process the user may
    // signal.
    if (s.server > 0) {
        kill(s.server, SIGTERM);
        waitpid(s.server, nullptr, 0);
    }
    s.server = -1;
}

// The first top-level window mapped before `deadline`; 0 when none.
Window waitForMap(XSession& s, double deadline, double& when) {
    while (now() < deadline) {
        while (XPending(s.x)) {
            XEvent e;
            XNextEvent(s.x, &e);
            // Override-redirect windows, such as menus and tooltips, are not a program's main
            // window and are passed over.
            if (e.type == MapNotify && !e.xmap.override_redirect) {
                when = now();
                return e.xmap.window;
            }
        }
        // XPending has already emptied Xlib's own queue, which poll cannot see. The 5 ms limit
        // lets the loop look at the deadline again even when the server stays silent.
        pollfd p{ConnectionNumber(s.x), POLLIN, 0};
        poll(&p, 1, 5);
    }
    return 0;
}

// Discards map events of an earlier program, which waitForMap would take for the next one's
// window. XPending also flushes the output buffer, so the event selection made in startX is sent
// before the program is started.
void drainEvents(XSession& s) {
    while (XPending(s.x)) {
        XEvent e;
        XNextEvent(s.x, &e);
    }
}

int xdotool(const XSession& s, const std::string& arguments) {
    return std::system(("DISPLAY=" + s.display + " xdotool " + arguments + " >/dev/null 2>&1").c_str());
}

// --- The programs ---------------------------------------------------------------------------

pid_t spawn(const std::string& directory, const std::vector<std::string>& environment,
            const std::vector<std::string>& command) {
    pid_t pid = fork();
    if (pid != 0) return pid;
    // From here on this is the child. It leaves by _exit, not exit, so that it does not flush the
    // parent's copied output buffers a second time.
    if (chdir(directory.c_str()) != 0) _exit(126);
    int null = open("/dev/null", O_RDWR);
    dup2(null, 1);
    dup2(null, 2);
    // putenv keeps the pointer and not a copy; the strings live in `environment`, which outlasts
    // the call to execv.
    for (const std::string& setting : environment) putenv(const_cast<char*>(setting.c_str()));
    std::vector<char*> argv;
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    // execv does not search PATH, so the first word of the command has to be a path to the
    // program.
    execv(argv[0], argv.data());
    _exit(127);
}

// The copy is made afresh for every run, so files changed by one run neither influence the next
// nor touch the data directory itself.
std::string gameDirectory(const std::string& work) {
    std::string directory = work + "/game";
    fs::remove_all(directory);
    fs::create_directories(directory);
    for (const auto& entry : fs::directory_iterator(VOR_DATA_DIR)) fs::copy(entry.path(), directory / entry.path().filename());
    return directory;
}

// Reads the pseudo-terminal until `text` has come, answering the mouse query at once.
bool readUntil(int master, std::string& output, const std::string& text, double deadline) {
    const std::string query = "\x1b[?1000$p";
    bool answered = false, located = false;
    while (now() < deadline) {
        // The whole output is searched each time, so a text split between two reads is still
        // found, and one left from an earlier call matches at once.
        if (output.find(text) != std::string::npos) return true;
        pollfd p{master, POLLIN, 0};
        if (poll(&p, 1, 5) <= 0) continue;
        char buffer[65536];
        ssize_t got = read(master, buffer, sizeof buffer);
        // Reading the master side fails once the program has ended and its side is closed, so a
        // program that dies early does not use up the deadline.
        if (got <= 0) return false;
        output.append(buffer, static_cast<size_t>(got));
        // ESC[6n asks for the cursor position, and the reply says row 2, column 2. Each reply goes
        // out once, in the same pass that sees its query, so that a program waiting for it is not
        // slowed down in the measured start.
        if (!located && output.find("\x1b[6n") != std::string::npos) {
            located = write(master, "\x1b[2;2R", 6) == 6;  // a terminal that decodes UTF-8
        }
        if (!answered && output.find(query) != std::string::npos) {
            // The reply reports mode 1000, mouse button tracking, as known and currently off. 11
            // is its length in bytes, so a partial write does not count as answered.
            answered = write(master, "\x1b[?1000;2$y", 11) == 11;
        }
    }
    return false;
}

// The audio driver both programs play through: SDL's dummy driver, unless the environment names one. It
// wakes for every buffer as a sound card's does and is closed as one is (the file-writing driver is kept
// open longer, as a recording), so the figures include a sound device's.
std::string audioDriver() {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    return std::string("SDL_AUDIODRIVER=") + (driver ? driver : "dummy");
}

Figures runTerminal(const std::string& work, double idleSeconds) {
    Figures f;
    std::string directory = gameDirectory(work);
    std::string driver = audioDriver();
    winsize size{};
    size.ws_col = 80;
    size.ws_row = 25;
    int master = -1;
    double start = now();
    pid_t pid = forkpty(&master, nullptr, nullptr, &size);
    if (pid == 0) {
        if (chdir(directory.c_str()) != 0) _exit(126);
        putenv(driver.data());
        execl(VOR_TERMINAL, VOR_TERMINAL, static_cast<char*>(nullptr));
        _exit(127);
    }
    std::string output;
    if (readUntil(master, output, "John Doe", start + 10)) f.firstScreen = now() - start;
    if (write(master, "\r", 1) == 1 && readUntil(master, output, "Hello, John Doe.", now() + 10)) {
        f.idleWakeups = wakeupsPerSecond(pid, now() + 1.0, idleSeconds);
        const char yes[] = "\x1b[<0;42;22M\x1b[<0;42;22m";  // YES: a click's short tone, nothing else
        double clicked = now();
        if (write(master, yes, sizeof yes - 1) == static_cast<ssize_t>(sizeof yes - 1)) {
            f.soundBurst = wakeupsPerSecond(pid, clicked, 0.5);
            f.soundWakeups = wakeupsPerSecond(pid, clicked + 0.6, idleSeconds);
        }
    }
    finish(pid, f);
    close(master);
    return f;
}

// The first "frame" line of the window program's trace, in its clock's seconds.
double firstFrame(const std::string& trace, double deadline) {
    // The trace may not exist yet or may still be growing, so it is opened and read from the start
    // again every 2 ms. A line begins with a word and a time; anything after them is skipped.
    while (now() < deadline) {
        std::ifstream in(trace);
        std::string what;
        double when = 0;
        while (in >> what >> when) {
            if (what == "frame") return when;
            in.ignore(1 << 20, '\n');
        }
        sleepFor(0.002);
    }
    return -1;
}

Figures runWindow(XSession& s, const std::string& work, double idleSeconds) {
    Figures f;
    std::string directory = gameDirectory(work), trace = work + "/trace";
    fs::remove(trace);
    drainEvents(s);
    std::vector<std::string> environment = {"DISPLAY=" + s.display, "VOR_SDL_TRACE=" + trace, audioDriver(),
                                            "SDL_DISKAUDIOFILE=/dev/null"};
    double start = now();
    pid_t pid = spawn(directory, environment, {VOR_WINDOW});
    double mappedAt = 0;
    Window window = waitForMap(s, start + 10, mappedAt);
    if (window) f.mapped = mappedAt - start;
    double frame = firstFrame(trace, start + 10);
    if (frame > 0) f.firstScreen = frame - start;
    std::string id = std::to_string(window);
    if (window && xdotool(s, "windowfocus --sync " + id + " key Return") == 0) {
        f.idleWakeups = wakeupsPerSecond(pid, now() + 1.0, idleSeconds);
        XWindowAttributes a{};
        XGetWindowAttributes(s.x, window, &a);
        int scale = std::max(1, std::min(a.width / 640, a.height / 400));
        int x = (a.width - 640 * scale) / 2 + (41 * 8 + 4) * scale, y = (a.height - 400 * scale) / 2 + (21 * 16 + 8) * scale;
        double clicked = now();
        xdotool(s, "mousemove --window " + id + " " + std::to_string(x) + " " + std::to_string(y) + " click 1");
        f.soundBurst = wakeupsPerSecond(pid, clicked, 0.5);
        f.soundWakeups = wakeupsPerSecond(pid, clicked + 0.6, idleSeconds);
    }
    finish(pid, f);
    return f;
}

// Only the mapping of the window is timed here, so firstScreen and the two sound figures stay at
// -1. The private HOME keeps the user's settings out of it; it is not emptied between runs, so
// later runs find what earlier ones stored.
Figures runTali(XSession& s, const std::string& work, double idleSeconds) {
    Figures f;
    std::string home = work + "/home";
    fs::create_directories(home);
    drainEvents(s);
    std::vector<std::string> environment = {"DISPLAY=" + s.display, "HOME=" + home};
    double start = now();
    pid_t pid = spawn(work, environment, {kTali});
    double mappedAt = 0;
    if (waitForMap(s, start + 20, mappedAt)) f.mapped = mappedAt - start;
    f.idleWakeups = wakeupsPerSecond(pid, now() + 1.0, idleSeconds);
    finish(pid, f);
    return f;
}

// --- Report ---------------------------------------------------------------------------------

double median(std::vector<double> values) {
    // Unmeasured runs are dropped first. With an even number left, the upper of the two middle
    // values is taken: 12, -1, 10 becomes 10, 12 and gives 12.
    values.erase(std::remove(values.begin(), values.end(), -1.0), values.end());
    if (values.empty()) return -1;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double worst(const std::vector<double>& values) {
    return values.empty() ? -1 : *std::max_element(values.begin(), values.end());
}

// The pointer to member picks the figure. It fits only the double fields, which is why the int
// `threads` has its own lambda in main.
std::vector<double> column(const std::vector<Figures>& runs, double Figures::*field) {
    std::vector<double> values;
    for (const Figures& f : runs) values.push_back(f.*field);
    return values;
}

void line(const char* what, const char* unit, double vor, double window, double tali, double taliWarm) {
    auto cell = [](double v) {
        char text[32];
        // Any negative value counts as not measured, so callers may multiply a -1 by 1000 for
        // milliseconds and still get a dash.
        if (v < 0) return std::string("-");
        std::snprintf(text, sizeof text, "%.1f", v);
        return std::string(text);
    };
    std::printf("%-40s %8s %8s %11s %11s  %s\n", what, cell(vor).c_str(), cell(window).c_str(), cell(tali).c_str(),
                cell(taliWarm).c_str(), unit);
}

void ratio(const char* what, double value, double tali, double target) {
    // Prints nothing when either side is missing, and so also avoids dividing by zero. With both
    // there, 180 against 800 gives 0.225, which meets a limit of 0.250.
    if (value < 0 || tali <= 0) return;
    double r = value / tali;
    std::printf("  %-60s %.3f (at most %.3f): %s\n", what, r, target, r <= target ? "met" : "NOT MET");
}

// A fresh private X server for one program's run; false (with a line) when none starts.
bool freshX(XSession& s) {
    if (startX(s)) return true;
    std::fprintf(stderr, "front_ends_bench: needs Xvfb (Debian package xvfb) and xdotool\n");
    // startX can fail with its server already running, for instance when the display does not
    // open, so the child still has to be ended here.
    stopX(s);
    return false;
}

struct AllRuns {
    std::vector<Figures> terminal, window, tali, taliWarm;
};

// One round: each window program on a server of its own, as at the first start of a session; tali
// once more on its server, as a second GTK program on a desktop meets it.
bool oneRound(AllRuns& all, const std::string& work, double idle, bool tali) {
    all.terminal.push_back(runTerminal(work, idle));
    XSession s;
    if (!freshX(s)) return false;
    all.window.push_back(runWindow(s, work, idle));
    stopX(s);
    if (!tali) return true;
    if (!freshX(s)) return false;
    all.tali.push_back(runTali(s, work, idle));
    all.taliWarm.push_back(runTali(s, work, idle));
    stopX(s);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    double idle = argc > 2 ? std::max(0.5, std::atof(argv[2])) : 3.0;
    bool tali = access(kTali, X_OK) == 0;
    std::string pattern = (fs::temp_directory_path() / "vor-front-ends-XXXXXX").string();
    std::string work = mkdtemp(pattern.data());
    AllRuns all;
    for (int run = 0; run < runs; ++run) {
        if (!oneRound(all, work, idle, tali)) {
            fs::remove_all(work);
            return 1;
        }
    }
    fs::remove_all(work);
    const std::vector<Figures>&terminal = all.terminal, &window = all.window, &peer = all.tali, &warm = all.taliWarm;

    std::printf("%d runs, medians (terminal: worst run too); idle and after-sound wake-ups over %.1f s\n", runs, idle);
    std::printf("each window program on a fresh Xvfb of its own; tali first there (GTK probes GL and loads Mesa,\n"
                "as at the first start of a desktop session), then once more on the same server (warm)\n");
    std::printf("%-40s %8s %8s %11s %11s\n", "", "vor", "vor-sdl", tali ? "tali first" : "(no tali)",
                tali ? "tali warm" : "");
    double taliMap = median(column(peer, &Figures::mapped)), warmMap = median(column(warm, &Figures::mapped));
    line("start to window mapped", "ms", -1, 1000 * median(column(window, &Figures::mapped)), 1000 * taliMap,
         1000 * warmMap);
    line("start to first screen / first frame", "ms", 1000 * median(column(terminal, &Figures::firstScreen)),
         1000 * median(column(window, &Figures::firstScreen)), -1, -1);
    line("  worst run", "ms", 1000 * worst(column(terminal, &Figures::firstScreen)),
         1000 * worst(column(window, &Figures::firstScreen)), 1000 * worst(column(peer, &Figures::mapped)),
         1000 * worst(column(warm, &Figures::mapped)));
    double windowPeak = median(column(window, &Figures::peakMb));
    line("peak memory (VmHWM)", "MB", median(column(terminal, &Figures::peakMb)), windowPeak,
         median(column(peer, &Figures::peakMb)), median(column(warm, &Figures::peakMb)));
    auto least = [](const std::vector<double>& v) { return v.empty() ? -1 : *std::min_element(v.begin(), v.end()); };
    line("  least, most of the runs", "MB", least(column(terminal, &Figures::peakMb)),
         least(column(window, &Figures::peakMb)), least(column(peer, &Figures::peakMb)),
         least(column(warm, &Figures::peakMb)));
    line("", "MB", worst(column(terminal, &Figures::peakMb)), worst(column(window, &Figures::peakMb)),
         worst(column(peer, &Figures::peakMb)), worst(column(warm, &Figures::peakMb)));
    auto threads = [](const std::vector<Figures>& r) {
        std::vector<double> v;
        for (const Figures& f : r) v.push_back(f.threads);
        return worst(v);
    };
    line("threads (most in any run)", "", threads(terminal), threads(window), threads(peer), threads(warm));
    line("wake-ups per second, idle on the board", "/s", median(column(terminal, &Figures::idleWakeups)),
         median(column(window, &Figures::idleWakeups)), median(column(peer, &Figures::idleWakeups)),
         median(column(warm, &Figures::idleWakeups)));
    line("wake-ups per second, 0.5 s from a click", "/s", median(column(terminal, &Figures::soundBurst)),
         median(column(window, &Figures::soundBurst)), -1, -1);
    line("wake-ups per second, 0.6 s after a click", "/s", median(column(terminal, &Figures::soundWakeups)),
         median(column(window, &Figures::soundWakeups)), -1, -1);
    std::printf("GL libraries mapped, last run: vor %s; vor-sdl %s; tali first %s; tali warm %s\n",
                terminal.back().glLibraries.c_str(), window.back().glLibraries.c_str(),
                tali ? peer.back().glLibraries.c_str() : "-", tali ? warm.back().glLibraries.c_str() : "-");
    auto target = [](const char* what, double value, double most) {
        if (value >= 0) std::printf("  %-60s %.1f (at most %.1f): %s\n", what, value, most, value <= most ? "met" : "NOT MET");
    };
    std::printf("targets:\n");
    target("terminal peak memory, MB", median(column(terminal, &Figures::peakMb)), 9);
    target("window threads", threads(window), 4);
    target("terminal wake-ups per second idle on the board", median(column(terminal, &Figures::idleWakeups)), 0);
    target("window wake-ups per second idle on the board", median(column(window, &Figures::idleWakeups)), 0);
    target("terminal wake-ups per second after the sound", median(column(terminal, &Figures::soundWakeups)), 20);
    target("window wake-ups per second after the sound", median(column(window, &Figures::soundWakeups)), 20);
    if (!tali) {
        std::printf("(apt-get install tali for the ratios)\n");
        return 0;
    }
    // The targets' ratios are against tali warm, its second start on one server, with no GL probe to
    // slow it: the fairer peer. Against its first start (GL probed, Mesa loaded) they are shown beside.
    auto ratios = [&](const char* heading, const std::vector<Figures>& taliRuns) {
        std::printf("%s\n", heading);
        double mapped = median(column(taliRuns, &Figures::mapped));
        ratio("window first frame / tali mapped (median)", median(column(window, &Figures::firstScreen)), mapped, 0.25);
        ratio("window peak memory / tali's (median)", windowPeak, median(column(taliRuns, &Figures::peakMb)), 0.25);
        ratio("window peak memory (most) / tali's (least)", worst(column(window, &Figures::peakMb)),
              least(column(taliRuns, &Figures::peakMb)), 0.25);
        ratio("terminal first screen (worst run) / tali mapped (median)",
              worst(column(terminal, &Figures::firstScreen)), mapped, 0.125);
    };
    ratios("ratios against tali warm, its second run on one server (no GL probe; the targets' measure):", warm);
    ratios("the same against tali's first start (GL probed and Mesa loaded; not the targets' measure):", peer);
    return 0;
}
