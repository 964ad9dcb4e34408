// The terminal program run in a pseudo-terminal of a given size, in a game directory of its own.
#include "pty_program.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace vortest {
namespace {

// The shell's side of a job: the program in a process group of its own, made the foreground one, its
// pid told through `tell`; the shell ends with the program's status. Only the program's ending is
// waited for, so its stops and continues are the test's to see.
[[noreturn]] void runAsJob(const char* binary, char* const* argv, int tell) {
    pid_t job = fork();
    if (job == 0) {
        setpgid(0, 0);
        signal(SIGTTOU, SIG_IGN);
        tcsetpgrp(STDIN_FILENO, getpid());
        signal(SIGTTOU, SIG_DFL);
        execv(binary, argv);
        _exit(127);
    }
    ssize_t told = ::write(tell, &job, sizeof job);
    (void)told;
    int status = 0;
    while (waitpid(job, &status, 0) != job) {
    }
    _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
}

double now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A poll of at least this long is the game waiting for the player (its waits for a click have no
// deadline); the shorter ones are an animation's frames, a tune's notes, a blink, a pause.
constexpr long kLongWaitMs = 10000;
// How long the output must stay quiet, once the program waits, to count as all read.
constexpr int kQuietMs = 50;

}  // namespace

std::string screenImage(const std::vector<uint8_t>& video) {
    std::string image = {'\xfd', '\x00', '\xb8', '\x00', '\x00', '\x00', '\x40'};
    image.append(video.begin(), video.end());
    image.resize(7 + 16384, '\0');
    return image;
}

std::vector<uint8_t> videoWith(const std::vector<uint8_t>& codes, uint8_t attribute) {
    std::vector<uint8_t> video(16384, 0);
    for (size_t i = 0; i < codes.size(); ++i) {
        video[2 * i] = codes[i];
        video[2 * i + 1] = attribute;
    }
    return video;
}

void acceptNameAndThrow(PtyProgram& program) {
    ASSERT_TRUE(program.waitFor("John Doe"));
    program.send("\r");
    ASSERT_TRUE(program.waitFor("Hello, John Doe."));
    size_t before = program.output().size();
    program.send(clickAt(13, 42));  // ROLL
    ASSERT_TRUE(program.waitFor("\x1b[20;48H", 10.0, before));  // the rolls-left count drawn after a throw
}

bool showsQuintroTitle(PtyProgram& program) { return program.waitForRow(16, "Q U I N T R O", 0.0); }

PtyProgram::PtyProgram() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vor-pty-XXXXXX").string();
    directory_ = mkdtemp(pattern.data());
    write("SETUP.IMG", screenImage({}));
    write("MAIN.IMG", screenImage({}));
}

PtyProgram::~PtyProgram() {
    if (program_ > 0 && program_ != child_) kill(program_, SIGKILL);
    if (child_ > 0) {
        kill(child_, SIGKILL);
        waitpid(child_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
    if (slave_ >= 0) close(slave_);
    if (ownsDirectory_) std::filesystem::remove_all(directory_);
}

void PtyProgram::shareDirectoryOf(const PtyProgram& other) {
    if (ownsDirectory_) std::filesystem::remove_all(directory_);
    directory_ = other.directory_;
    ownsDirectory_ = false;
}

void PtyProgram::write(const std::string& name, const std::string& bytes) const {
    std::ofstream(directory_ + "/" + name, std::ios::binary) << bytes;
}

void PtyProgram::remove(const std::string& name) const { std::filesystem::remove(directory_ + "/" + name); }

void PtyProgram::start(int columns, int rows) {
    winsize size{};
    size.ws_col = static_cast<unsigned short>(columns);
    size.ws_row = static_cast<unsigned short>(rows);
    screen_ = TerminalScreen(columns, rows);
    shownUpTo_ = output_.size();
    int fresh = -1, freshSlave = -1;  // the modes a new terminal has, given to this one
    if (openpty(&fresh, &freshSlave, nullptr, nullptr, nullptr) == 0) {
        tcgetattr(freshSlave, &modesAtStart_);
        close(fresh);
        close(freshSlave);
    }
    int tell[2] = {-1, -1};
    if (asJob && pipe2(tell, O_CLOEXEC) != 0) tell[0] = tell[1] = -1;
    child_ = program_ = forkpty(&master_, nullptr, &modesAtStart_, &size);
    if (child_ == 0) {
        if (chdir(directory_.c_str()) != 0) _exit(126);
        setenv("HOME", home_.path().c_str(), 1);
        setenv("TERM", "xterm-256color", 1);
        if (colorterm) setenv("COLORTERM", colorterm, 1);
        else unsetenv("COLORTERM");
        for (const auto& [name, value] : environment) {
            if (value) setenv(name.c_str(), value, 1);
            else unsetenv(name.c_str());
        }
        if (user != 0 && (setgroups(0, nullptr) != 0 || setgid(user) != 0 || setuid(user) != 0)) _exit(126);
        std::vector<char*> argv{const_cast<char*>(binary)};
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        if (asJob) runAsJob(binary, argv.data(), tell[1]);
        execv(binary, argv.data());
        _exit(127);
    }
    if (const char* name = ptsname(master_)) slave_ = open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (asJob) {
        close(tell[1]);
        if (::read(tell[0], &program_, sizeof program_) != sizeof program_) program_ = child_;
        close(tell[0]);
    }
}

char PtyProgram::stateOf(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return '?';
    size_t name = line.rfind(')');
    return name != std::string::npos && name + 2 < line.size() ? line[name + 2] : '?';
}

bool PtyProgram::waitForState(char wanted, double seconds) {
    double end = now() + seconds;
    while (state() != wanted) {
        if (now() > end) return false;
        pump(20);
    }
    return true;
}

termios PtyProgram::modes() const {
    termios now{};
    tcgetattr(master_, &now);
    return now;
}

void PtyProgram::resize(int columns, int rows) {
    winsize size{};
    size.ws_col = static_cast<unsigned short>(columns);
    size.ws_row = static_cast<unsigned short>(rows);
    ioctl(master_, TIOCSWINSZ, &size);
}

void PtyProgram::send(std::string_view bytes) {
    int flags = fcntl(master_, F_GETFL);
    if (!reading) fcntl(master_, F_SETFL, flags | O_NONBLOCK);
    ssize_t written = ::write(master_, bytes.data(), bytes.size());
    (void)written;
    if (!reading) fcntl(master_, F_SETFL, flags);
}

void PtyProgram::signal(int number) { kill(program_, number); }

void PtyProgram::closeTerminal() {
    close(master_);
    master_ = -1;
    if (slave_ >= 0) close(slave_);
    slave_ = -1;
}

void PtyProgram::pump(int timeoutMs) {
    if (!reading) {
        poll(nullptr, 0, timeoutMs);
        return;
    }
    if (master_ < 0) return;
    pollfd in{master_, POLLIN, 0};
    if (poll(&in, 1, timeoutMs) <= 0) return;
    char buffer[65536];
    ssize_t got = read(master_, buffer, sizeof buffer);
    if (got <= 0) return;
    output_.append(buffer, static_cast<size_t>(got));
    if (!cursorAnswered_ && output_.find("\x1b[6n") != std::string::npos) {
        cursorAnswered_ = true;
        if (!cursorAnswer.empty()) send(cursorAnswer);
    }
    if (!answered_ && output_.find("\x1b[?1000$p") != std::string::npos) {
        answered_ = true;
        if (!mouseAnswer.empty()) send(mouseAnswer);
    }
}

bool PtyProgram::waitUntil(const std::function<bool()>& holds, double seconds) {
    double end = now() + seconds;
    while (!holds()) {
        if (now() > end) return false;
        pump(20);
    }
    return true;
}

bool PtyProgram::waitFor(std::string_view text, double seconds, size_t from) {
    return waitUntil([&] { return output_.find(text, from) != std::string::npos; }, seconds);
}

bool PtyProgram::waitForRow(int row, std::string_view text, double seconds) {
    double end = now() + seconds;
    for (;;) {
        screen_.feed(std::string_view(output_).substr(shownUpTo_));
        shownUpTo_ = output_.size();
        if (screen_.text(row, 1, 1000).find(text) != std::string::npos) return true;
        if (now() > end) return false;
        pump(20);
    }
}

int PtyProgram::waitForEnd(double seconds) {
    if (child_ < 0) return endStatus_;  // ended already (never waitpid(-1): that is any program's end)
    double end = now() + seconds;
    for (;;) {
        pump(20);
        int status = 0;
        if (waitpid(child_, &status, WNOHANG) == child_) {
            child_ = -1;
            endStatus_ = status;
            for (size_t before = 0; before != output_.size();) {
                before = output_.size();
                pump(50);
            }
            return status;
        }
        if (now() > end) return -1;
    }
}

// Whether the program sleeps in a poll without a deadline or with a far one, read off /proc.
bool PtyProgram::waitsLong() {
    std::ifstream file("/proc/" + std::to_string(program_) + "/syscall");
    std::getline(file, lastCall_);
    std::istringstream call(lastCall_);
    long number = -1;
    unsigned long long fds = 0, count = 0, timeout = 0;
    if (!(call >> number >> std::hex >> fds >> count >> timeout)) return false;
#ifdef SYS_poll
    if (number == SYS_poll) return static_cast<int>(timeout) < 0 || static_cast<long>(timeout) >= kLongWaitMs;
#endif
    if (number != SYS_ppoll) return false;
    if (timeout == 0) return true;  // no timespec: no deadline
    timespec left{};
    std::ifstream memory("/proc/" + std::to_string(program_) + "/mem", std::ios::binary);
    memory.seekg(static_cast<std::streamoff>(timeout));
    if (!memory.read(reinterpret_cast<char*>(&left), sizeof left)) return false;
    return left.tv_sec * 1000 + left.tv_nsec / 1000000 >= kLongWaitMs;
}

// The bytes sent that the program has not read yet.
int PtyProgram::unread() const {
    int count = 0;
    if (slave_ < 0 || ioctl(slave_, FIONREAD, &count) != 0) return 0;
    return count;
}

bool PtyProgram::waitForIdle(double seconds) { return waitForIdle({this}, seconds); }

bool PtyProgram::waitForIdle(const std::vector<PtyProgram*>& programs, double seconds) {
    double end = now() + seconds;
    std::vector<double> quietSince(programs.size(), -1);  // seen idle, with nothing written, since then
    std::vector<bool> settled(programs.size(), false);
    for (;;) {
        std::vector<pollfd> outputs;
        for (size_t k = 0; k < programs.size(); ++k) {
            if (settled[k]) continue;
            PtyProgram& program = *programs[k];
            size_t had = program.output_.size();
            program.pump(0);
            char letter = program.state();
            if (letter == 'Z' || letter == '?') {
                settled[k] = true;
                continue;
            }
            if (program.output_.size() != had || program.unread() > 0 || !program.waitsLong()) {
                quietSince[k] = -1;
            } else if (quietSince[k] < 0) {
                quietSince[k] = now();
            } else if (now() - quietSince[k] >= kQuietMs / 1000.0) {
                settled[k] = true;
                continue;
            }
            if (program.master_ >= 0) outputs.push_back({program.master_, POLLIN, 0});
        }
        if (std::find(settled.begin(), settled.end(), false) == settled.end()) return true;
        if (now() > end) {
            for (size_t k = 0; k < programs.size(); ++k) {
                if (settled[k]) continue;
                std::fprintf(stderr, "waitForIdle: program %zu not idle; its system call: %s; %d bytes unread\n", k,
                             programs[k]->lastCall_.c_str(), programs[k]->unread());
            }
            return false;
        }
        poll(outputs.data(), outputs.size(), 5);
    }
}

bool PtyProgram::waitForInputTaken(double seconds) {
    double end = now() + seconds;
    while (unread() > 0) {
        if (now() > end) return false;
        pump(1);
    }
    return true;
}

void PtyProgram::readFor(double seconds) {
    double end = now() + seconds;
    while (now() < end) pump(static_cast<int>((end - now()) * 1000) + 1);
}

std::string clickAt(int row, int column) {
    std::string at = std::to_string(column) + ";" + std::to_string(row);
    return "\x1b[<0;" + at + "M" + "\x1b[<0;" + at + "m";
}

void PtyProgram::copyGameImages() const {
    for (const auto& image : std::filesystem::directory_iterator(VOR_DATA_DIR)) {
        std::filesystem::copy_file(image.path(), std::filesystem::path(directory_) / image.path().filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

}  // namespace vortest
