// PLAYER.CFG: the configured name read at start, and a name the player accepted kept for the next start.
#pragma once

#include <optional>
#include <string>

#include "platform/file_system.h"

constexpr size_t kPlayerNameLength = 19;  // the game plays under a name's first 19 characters

// The first line of PLAYER.CFG that is not a comment, its first 19 characters; "John Doe" when
// there is none, it is empty, or the file is missing.
std::string readConfiguredName();

// Why a name could not be kept: what the disk said, or that it would read back as a comment.
struct NameNotKept {
    FileError error = FileError::other;
    bool readsAsComment = false;
};

// Puts `name` in PLAYER.CFG in the place of the name line, keeping every other line of the file;
// nothing when it is written.
std::optional<NameNotKept> keepPlayerName(const std::string& name);
