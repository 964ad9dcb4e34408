// The unlinks and fsyncs the code under test makes, in order: the test program's own unlink and fsync
// stand in front of the C library's and note each call while recording is on.
#include "support/file_calls.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdarg>
#include <mutex>

namespace {

std::atomic<bool> recording{false};
std::atomic<bool> readsToo{false};
std::mutex noted;
std::vector<std::string> calls;

void note(std::string call) {
    if (!recording) return;
    std::lock_guard<std::mutex> hold(noted);
    calls.push_back(std::move(call));
}

std::string pathOf(int fd) {
    char path[4096];
    ssize_t length = readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path, sizeof path);
    std::string name = length > 0 ? std::string(path, static_cast<size_t>(length)) : "?";
    struct stat info;
    if (fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) name += '/';
    return name;
}

template <typename Function>
Function* next(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int unlink(const char* name) {
    static auto* real = next<int(const char*)>("unlink");
    int result = real(name);
    if (result == 0) note(std::string("unlink ") + name);
    return result;
}

extern "C" int open(const char* name, int flags, ...) {
    static auto* real = next<int(const char*, int, ...)>("open");
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list rest;
        va_start(rest, flags);
        mode = va_arg(rest, mode_t);
        va_end(rest);
    }
    int fd = real(name, flags, mode);
    struct stat info;
    if (readsToo && fd >= 0 && (flags & O_ACCMODE) == O_RDONLY && fstat(fd, &info) == 0 && S_ISREG(info.st_mode))
        note(std::string("read ") + name);
    return fd;
}

extern "C" int fsync(int fd) {
    static auto* real = next<int(int)>("fsync");
    note("fsync " + pathOf(fd));
    return real(fd);
}

namespace vortest {

void recordFileCalls(bool on, bool reads) {
    std::lock_guard<std::mutex> hold(noted);
    if (on) calls.clear();
    recording = on;
    readsToo = reads;
}

std::vector<std::string> recordedFileCalls() {
    std::lock_guard<std::mutex> hold(noted);
    return calls;
}

}  // namespace vortest
