// POSIX files for the game: bounded reads of regular files, atomic replacement, the directory lock.
#include "platform/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/write_steps.h"

namespace {

constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr size_t kRandomLetters = 12;
constexpr int kNameTries = 16;

// What the file system remembers between calls, for the life of the program: the reason of the
// last failure (the program's reset forgets it), and apart from it the directory's lock, held from
// its taking until it is released.
struct FileMemory {
    FileError lastError = FileError::none;
};
FileMemory memory;
struct DirectoryLock {
    int fd = -1;
};
DirectoryLock directoryLock;

FileStatus failWith(int error) {
    switch (error) {
        case ENOSPC: case EDQUOT: memory.lastError = FileError::diskFull; break;
        case EACCES: case EPERM: memory.lastError = FileError::noPermission; break;
        case EROFS: memory.lastError = FileError::readOnly; break;
        case EIO: memory.lastError = FileError::ioError; break;
        default: memory.lastError = FileError::other; break;
    }
    return FileStatus::failed;
}

// Runs one step: 0 when it went well, else its errno value (or the one injected for it).
template <typename Step>
int run(std::string_view name, WriteStep step, Step&& body) {
    if (int error = writesteps::injectedFailure(name, step)) return error;
    return body() ? 0 : errno;
}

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

bool readAll(int fd, std::string& data, size_t maxBytes) {
    char buffer[8192];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        if (data.size() + static_cast<size_t>(n) > maxBytes) {
            errno = EFBIG;
            return false;
        }
        data.append(buffer, static_cast<size_t>(n));
    }
}

std::string directoryOf(const std::string& name) {
    size_t slash = name.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : name.substr(0, slash);
}

// Letters from the kernel's random source, so no other user can guess the name in advance; false
// (with errno set) when the source cannot be read: then no name is made up.
bool randomLetters(std::string& letters) {
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char bytes[kRandomLetters];
    ssize_t got;
    while ((got = getrandom(bytes, sizeof bytes, 0)) < 0 && errno == EINTR) {
    }
    if (got != static_cast<ssize_t>(sizeof bytes)) {
        if (got >= 0) errno = EIO;
        return false;
    }
    letters.clear();
    for (unsigned char byte : bytes) letters.push_back(kLetters[byte % (sizeof kLetters - 1)]);
    return true;
}

// A new temporary beside `name`, never an existing file or a link planted under its name.
int createTemporary(const std::string& name, std::string& temporary) {
    for (int attempt = 0; attempt < kNameTries; ++attempt) {
        const char* fixed = attempt == 0 ? writesteps::firstTemporaryLetters() : nullptr;
        std::string letters = fixed ? fixed : "";
        if (!fixed && !randomLetters(letters)) return -1;
        temporary = name + std::string(kTemporaryMark) + letters;
        int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// The file being replaced keeps its permission bits; a new one gets what the umask leaves.
bool keepMode(int fd, const std::string& name) {
    struct stat old;
    if (::stat(name.c_str(), &old) != 0) return true;
    return ::fchmod(fd, old.st_mode & 0777) == 0;
}

bool syncDirectory(const std::string& name) {
    int dir = ::open(directoryOf(name).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return false;
    bool synced = ::fsync(dir) == 0 || errno == EINVAL;  // some file systems cannot sync a directory
    ::close(dir);
    return synced;
}

// The temporary's steps up to the rename: 0, or the errno value of the first that failed.
int fillTemporary(int fd, const std::string& name, const std::string& bytes) {
    int error = run(name, WriteStep::write, [&] { return keepMode(fd, name) && writeAll(fd, bytes.data(), bytes.size()); });
    if (error == 0) error = run(name, WriteStep::sync, [&] { return ::fsync(fd) == 0; });
    if (::close(fd) != 0 && error == 0) error = errno;
    return error;
}

bool isAlphanumeric(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

FileError lastFileError() { return memory.lastError; }

void forgetFileErrors() { memory = FileMemory{}; }

FileStatus readWholeFile(const char* name, std::string& bytes, size_t maxBytes) {
    // Non-blocking, so that a FIFO put in a file's place opens at once instead of waiting for a writer.
    int fd = ::open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT) return FileStatus::notFound;
        return failWith(errno);
    }
    struct stat info;
    std::string data;
    bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (!regular) errno = EINVAL;
    bool read = regular && readAll(fd, data, maxBytes);
    int error = errno;
    ::close(fd);
    if (!read) return failWith(error);
    bytes.swap(data);
    return FileStatus::ok;
}

FileStatus writeFileAtomically(const char* target, const std::string& bytes) {
    std::string name = target, temporary;
    int fd = -1;
    int error = run(name, WriteStep::create, [&] { return (fd = createTemporary(name, temporary)) >= 0; });
    if (error != 0) return failWith(error);
    error = fillTemporary(fd, name, bytes);
    if (error == 0) error = run(name, WriteStep::rename, [&] { return ::rename(temporary.c_str(), name.c_str()) == 0; });
    if (error != 0) {
        ::unlink(temporary.c_str());
        return failWith(error);
    }
    // The rename is only durable once the directory itself is on disk.
    error = run(name, WriteStep::syncDirectory, [&] { return syncDirectory(name); });
    if (error != 0) return failWith(error);
    memory.lastError = FileError::none;
    return FileStatus::ok;
}

FileStatus appendToFile(const char* name, const std::string& bytes) {
    int fd = -1;
    int error = run(name, WriteStep::create, [&] {
        return (fd = ::open(name, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666)) >= 0;
    });
    if (error != 0) return failWith(error);
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return failWith(EINVAL);
    }
    error = run(name, WriteStep::write, [&] { return writeAll(fd, bytes.data(), bytes.size()); });
    if (size_t cut = error != 0 ? writesteps::bytesBeforeFailure(name) : 0; cut > 0)  // the part a full disk took
        writeAll(fd, bytes.data(), std::min(cut, bytes.size()));
    if (error == 0) error = run(name, WriteStep::sync, [&] { return ::fsync(fd) == 0; });
    ::close(fd);
    // A file this append made is only there after a crash once its directory is on disk.
    if (error == 0 && info.st_size == 0) error = run(name, WriteStep::syncDirectory, [&] { return syncDirectory(name); });
    if (error != 0) return failWith(error);
    memory.lastError = FileError::none;
    return FileStatus::ok;
}

// Only one game writes in the directory (its lock), so nothing takes `to` between the look and the rename.
FileStatus renameFile(const char* from, const char* to) {
    struct stat info;
    if (::lstat(to, &info) == 0) return failWith(EEXIST);
    if (::rename(from, to) != 0) return failWith(errno);
    syncDirectory(to);
    memory.lastError = FileError::none;
    return FileStatus::ok;
}

// The directory is synced after the deletion, so that a crash cannot undo it after what the game
// does next (a resume deleting a board image after its state file, a new SCORES.DAT).
FileStatus deleteFile(const char* name) {
    if (::unlink(name) == 0) {
        syncDirectory(name);
        return FileStatus::ok;
    }
    if (errno == ENOENT) return FileStatus::notFound;
    return failWith(errno);
}

bool mayRemove(const char* name) {
    std::string directory = directoryOf(name);
    struct stat folder, file;
    if (::stat(directory.c_str(), &folder) != 0 || ::access(directory.c_str(), W_OK | X_OK) != 0) return false;
    if (::lstat(name, &file) != 0) return errno == ENOENT;  // nothing to remove
    // In a sticky directory only the file's owner or the directory's may remove it.
    uid_t me = ::geteuid();
    return (folder.st_mode & S_ISVTX) == 0 || me == 0 || file.st_uid == me || folder.st_uid == me;
}

bool isTemporaryOf(std::string_view entry, std::string_view name) {
    if (entry.size() <= name.size() + 4 || entry.substr(0, name.size()) != name) return false;
    std::string_view tail = entry.substr(name.size());
    if (tail.substr(0, kTemporaryMark.size()) == kTemporaryMark) {
        std::string_view letters = tail.substr(kTemporaryMark.size());
        if (letters.size() != kRandomLetters) return false;
        for (char c : letters) {
            if (!isAlphanumeric(c)) return false;
        }
        return true;
    }
    // Earlier versions named the temporary after the process: NAME.tmp<pid>.
    if (tail.substr(0, 4) != ".tmp") return false;
    for (char c : tail.substr(4)) {
        if (!isDigit(c)) return false;
    }
    return true;
}

void removeStaleTemporaries(bool (*isGameFile)(std::string_view name)) {
    DIR* dir = ::opendir(".");
    if (dir == nullptr) return;
    while (dirent* entry = ::readdir(dir)) {
        std::string_view entryName = entry->d_name;
        size_t mark = entryName.rfind(".tmp");
        if (mark == std::string_view::npos || mark == 0) continue;
        std::string_view name = entryName.substr(0, mark);
        if (isGameFile(name) && isTemporaryOf(entryName, name)) ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

LockStatus lockDirectory(const char* lockName) {
    if (directoryLock.fd >= 0) return LockStatus::taken;
    // Only a player who may write here takes the lock: one who may only read (a read-only
    // directory, another's) plays without it, and so never keeps the owner out.
    int fd = ::open(lockName, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0) return LockStatus::unavailable;
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return LockStatus::unavailable;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        bool busy = errno == EWOULDBLOCK;
        ::close(fd);
        return busy ? LockStatus::busy : LockStatus::unavailable;
    }
    directoryLock.fd = fd;
    return LockStatus::taken;
}

void releaseDirectory() {
    if (directoryLock.fd < 0) return;
    ::close(directoryLock.fd);
    directoryLock.fd = -1;
}
