// The unlinks, fsyncs and opens for reading the code under test makes, in order: the test program's own unlink and fsync
// stand in front of the C library's and note each call while recording is on.
#pragma once

#include <string>
#include <vector>

namespace vortest {

// Starts (or stops) noting calls, the opens for reading only with `reads`; starting forgets what was
// noted before.
void recordFileCalls(bool on, bool reads = false);
// "unlink NAME" and "read NAME" (a regular file opened for reading) with the name as given, "fsync DIR/" for a
// directory synced, "fsync FILE" for a file.
std::vector<std::string> recordedFileCalls();

}  // namespace vortest
