// Files in the game directory: bounded reads, atomic replacement, deletion, the directory lock.
// Called from the game thread; every call opens, uses and closes its file before it returns.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

enum class FileStatus { ok, notFound, failed };

// Why the last failed step failed, in the terms a player can act on.
enum class FileError { none, diskFull, noPermission, readOnly, ioError, other };
FileError lastFileError();
// The program's reset: no failure remembered.
void forgetFileErrors();

// Reads the whole file into `bytes`. notFound when it does not exist; failed when it is not a
// regular file (a FIFO or a device is never waited on) or holds more than `maxBytes`.
FileStatus readWholeFile(const char* name, std::string& bytes, size_t maxBytes);

// Replaces the file with `bytes` through a temporary of an unpredictable name in the same
// directory, created exclusively (never through a link), written, synced, renamed over the file,
// and the directory synced. The replaced file's permission bits are kept. A failure leaves the
// old file (or none) and no temporary.
FileStatus writeFileAtomically(const char* name, const std::string& bytes);

// Adds `bytes` at the end of the file (created when missing, never through a link) in one write, and
// syncs it: a crash or a full disk costs at most these bytes, cut short. Not for a FIFO or a device.
FileStatus appendToFile(const char* name, const std::string& bytes);

// Gives the file the name `to`, which must not be taken yet, and syncs its directory.
FileStatus renameFile(const char* from, const char* to);

// Deletes the file and syncs its directory.
FileStatus deleteFile(const char* name);
// Whether this process may delete the file, or could if it were there: its directory lets this
// user remove it.
bool mayRemove(const char* name);

// Whether `entry` is a name writeFileAtomically gives the temporaries of `name`.
bool isTemporaryOf(std::string_view entry, std::string_view name);
// Deletes, in the working directory, every temporary of a file for which `isGameFile` holds:
// what a run that was killed while writing left behind.
void removeStaleTemporaries(bool (*isGameFile)(std::string_view name));

// One running game per directory: an exclusive lock on `lockName`, held until releaseDirectory
// or the end of the process. busy when another process holds it.
enum class LockStatus { taken, busy, unavailable };
LockStatus lockDirectory(const char* lockName);
void releaseDirectory();
