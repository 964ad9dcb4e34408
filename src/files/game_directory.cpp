// The game directory's lock file, and the names of the files the game writes there.
#include "files/game_directory.h"

#include "core/game_files.h"
#include "files/record_file.h"
#include "platform/file_system.h"
#include "platform/platform.h"
#include "platform/settings.h"

namespace {

constexpr const char* kAlreadyRunning = "VOR is already running in this directory.";

// GAMESAVE.n and BRDSAVE.n: the prefix and one digit.
bool isSlotFile(std::string_view name, std::string_view prefix) {
    return name.size() == prefix.size() + 1 && name.substr(0, prefix.size()) == prefix &&
           name.back() >= '0' && name.back() <= '9';
}

}  // namespace

bool isGameFile(std::string_view name) {
    return name == kScoresFile || name == kPlayerFile || name == settings::kFileName || name == kLastScreenFile ||
           isSlotFile(name, kStateFilePrefix) || isSlotFile(name, kBoardFilePrefix) || isRecordFileName(name);
}

void claimGameDirectory() {
    LockStatus lock = lockDirectory(kLockFile);
    if (lock == LockStatus::busy) platform::endProcess(1, kAlreadyRunning);
    // Without a lock (a read-only directory) another game may be writing: its temporaries stay.
    if (lock == LockStatus::taken) removeStaleTemporaries(isGameFile);
}

bool mayWriteGameDirectory() { return lockDirectory(kLockFile) == LockStatus::taken; }

void releaseGameDirectory() { releaseDirectory(); }
