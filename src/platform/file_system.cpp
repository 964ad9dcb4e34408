// POSIX files for the game: whole reads, atomic replacement through rename.
#include "platform/file_system.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool failWrites = false;

bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

FileStatus readWholeFile(const char* name, std::string& bytes) {
    int fd = ::open(name, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? FileStatus::notFound : FileStatus::failed;
    std::string data;
    char buffer[8192];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return FileStatus::failed;
        }
        if (n == 0) break;
        data.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    bytes.swap(data);
    return FileStatus::ok;
}

FileStatus writeFileAtomically(const char* name, const std::string& bytes) {
    std::string temporary = std::string(name) + ".tmp" + std::to_string(::getpid());
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return FileStatus::failed;
    bool written = writeAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    written = (::close(fd) == 0) && written && !failWrites;
    if (!written || ::rename(temporary.c_str(), name) != 0) {
        ::unlink(temporary.c_str());
        return FileStatus::failed;
    }
    // The rename is only durable once the directory itself is on disk.
    int dir = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return FileStatus::ok;
}

FileStatus deleteFile(const char* name) {
    if (::unlink(name) == 0) return FileStatus::ok;
    return errno == ENOENT ? FileStatus::notFound : FileStatus::failed;
}

bool fileExists(const char* name) {
    struct stat info;
    return ::stat(name, &info) == 0;
}

void failFileWritesForTest(bool fail) { failWrites = fail; }
