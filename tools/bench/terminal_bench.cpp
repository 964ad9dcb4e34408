// Terminal benchmark: CPU of the idle game in a pseudo-terminal, and the bytes the display sends for a
// one-cell change, a pointer step and a full-screen change.
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/terminal/screen_diff.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Child {
    pid_t pid = -1;
    int master = -1;
    std::string output;
};

void pump(Child& child, double seconds) {
    auto end = Clock::now() + std::chrono::duration<double>(seconds);
    char buffer[65536];
    while (Clock::now() < end) {
        pollfd in{child.master, POLLIN, 0};
        if (poll(&in, 1, 10) <= 0) continue;
        ssize_t got = read(child.master, buffer, sizeof buffer);
        if (got <= 0) return;
        child.output.append(buffer, static_cast<size_t>(got));
    }
}

// Reads until `text` has come after `from`, or `seconds` have passed; true when it came.
bool pumpUntil(Child& child, const std::string& text, double seconds, size_t from = 0) {
    auto end = Clock::now() + std::chrono::duration<double>(seconds);
    while (child.output.find(text, from) == std::string::npos) {
        if (Clock::now() >= end) return false;
        pump(child, 0.02);
    }
    return true;
}

// Reads until something has come and then nothing for a tenth of a second, or `seconds` have passed.
void pumpUntilQuiet(Child& child, double seconds) {
    auto end = Clock::now() + std::chrono::duration<double>(seconds);
    size_t before = child.output.size();
    while (child.output.size() == before && Clock::now() < end) pump(child, 0.02);
    for (size_t seen = 0; seen != child.output.size() && Clock::now() < end;) {
        seen = child.output.size();
        pump(child, 0.1);
    }
}

void send(Child& child, const std::string& bytes) {
    if (write(child.master, bytes.data(), bytes.size()) < 0) std::perror("write");
}

// CPU time of every thread of a process, in seconds (the scheduler's nanosecond count).
double cpuSeconds(pid_t pid) {
    double total = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
        std::ifstream stat(task.path() / "schedstat");
        double nanoseconds = 0;
        if (stat >> nanoseconds) total += nanoseconds / 1e9;
    }
    return total;
}

Child startGame(const std::string& binary, const std::string& directory) {
    std::string image = {'\xfd', '\x00', '\xb8', '\x00', '\x00', '\x00', '\x40'};
    image.resize(7 + 16384, '\0');
    for (const char* name : {"SETUP.IMG", "MAIN.IMG"}) std::ofstream(directory + "/" + name) << image;
    Child child;
    winsize size{};
    size.ws_col = 80;
    size.ws_row = 25;
    child.pid = forkpty(&child.master, nullptr, nullptr, &size);
    if (child.pid == 0) {
        if (chdir(directory.c_str()) != 0) _exit(126);
        unsetenv("COLORTERM");
        execl(binary.c_str(), binary.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    if (!pumpUntil(child, "\x1b[6n", 10)) std::fprintf(stderr, "terminal_bench: no question for the cursor\n");
    send(child, "\x1b[2;2R");  // a terminal that decodes UTF-8
    if (!pumpUntil(child, "\x1b[?1000$p", 10)) std::fprintf(stderr, "terminal_bench: no question for the mouse\n");
    send(child, "\x1b[?1000;2$y");  // mouse reporting known
    if (!pumpUntil(child, "John Doe", 10)) std::fprintf(stderr, "terminal_bench: the setup screen did not come\n");
    size_t setup = child.output.size();
    send(child, "\r");
    // The board, with the greeting in it, then the rest of the first drawing.
    if (!pumpUntil(child, "Hello, John Doe.", 10, setup)) std::fprintf(stderr, "terminal_bench: the board did not come\n");
    pump(child, 0.3);
    return child;
}

void idleFigures(const std::string& binary, double seconds) {
    std::string pattern = (std::filesystem::temp_directory_path() / "vor-bench-XXXXXX").string();
    std::string directory = mkdtemp(pattern.data());
    Child child = startGame(binary, directory);
    double before = cpuSeconds(child.pid);
    size_t bytesBefore = child.output.size();
    pump(child, seconds);
    double used = cpuSeconds(child.pid) - before;
    std::printf("idle, waiting for a click: %.3f %% of one core over %.0f s, %zu bytes sent\n",
                100.0 * used / seconds, seconds, child.output.size() - bytesBefore);
    size_t start = child.output.size();
    send(child, "\x1b[<35;41;14M");  // the pointer one cell down from where setup put it
    pumpUntilQuiet(child, 5);
    std::printf("pointer moved one cell (two cells redrawn): %zu bytes\n", child.output.size() - start);
    kill(child.pid, SIGTERM);
    waitpid(child.pid, nullptr, 0);
    std::filesystem::remove_all(directory);
}

void renderFigures(terminal::ColourMode mode, const char* name) {
    static uint8_t video[4000];
    static terminal::ShownScreen shown;
    static terminal::Frame frame;
    for (int cell = 0; cell < 2000; ++cell) {
        video[2 * cell] = ' ';
        video[2 * cell + 1] = 0x17;
    }
    terminal::forgetShown(shown);
    terminal::composeFrame(video, false, 0, 0, frame);
    terminal::renderChanges(shown, frame, mode);
    video[2 * (12 * 80 + 69)] = 201;
    video[2 * (12 * 80 + 69) + 1] = 0x1E;
    terminal::composeFrame(video, false, 0, 0, frame);
    size_t one = terminal::renderChanges(shown, frame, mode).size();
    for (int cell = 0; cell < 2000; ++cell) {  // a board-like page: frames, text, several colours
        video[2 * cell] = static_cast<uint8_t>(cell % 7 == 0 ? 205 : 'A' + cell % 26);
        video[2 * cell + 1] = static_cast<uint8_t>(cell % 40 < 20 ? 0x1F : 0x6D);
    }
    terminal::composeFrame(video, false, 0, 0, frame);
    size_t full = terminal::renderChanges(shown, frame, mode).size();
    std::printf("%s: one-cell change %zu bytes, full-screen change %zu bytes\n", name, one, full);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: terminal_bench VOR_BINARY [idle seconds]\n");
        return 2;
    }
    renderFigures(terminal::ColourMode::sixteen, "16 colours");
    renderFigures(terminal::ColourMode::trueColour, "24-bit colour");
    idleFigures(argv[1], argc > 2 ? std::atof(argv[2]) : 10.0);
}
