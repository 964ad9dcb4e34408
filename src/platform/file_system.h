// Files in the working directory: whole-file reads, atomic replacement, existence, deletion.
// Called from the game thread; every call opens, uses and closes its file before it returns.
#pragma once

#include <cstddef>
#include <string>

enum class FileStatus { ok, notFound, failed };

// Reads the whole file into `bytes`. notFound when it does not exist.
FileStatus readWholeFile(const char* name, std::string& bytes);

// Replaces the file with `bytes` through a temporary file in the same directory that is
// written, flushed, synced and renamed over it: a failure leaves the old file (or none).
FileStatus writeFileAtomically(const char* name, const std::string& bytes);

FileStatus deleteFile(const char* name);
bool fileExists(const char* name);

// Tests only: make every following atomic write fail after its temporary file was written.
void failFileWritesForTest(bool fail);
