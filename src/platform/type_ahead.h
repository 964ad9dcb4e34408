// The bound on keys typed ahead of the game: a held key's repeats and a paste cannot pile up.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

namespace platform {

// Keys the game has not read yet, at most; a paste beyond them loses its oldest keys.
constexpr size_t kTypeAheadKeys = 32;
// Repeats of one key waiting in a row, at most; a held key's older repeats are dropped.
constexpr size_t kHeldKeyRepeats = 2;

// Queues `key` behind `keys` within the bounds; the newest keys are always kept, so that an Enter
// or a Q after a flood is read next.
void admitKey(std::deque<std::string>& keys, const std::string& key);

}  // namespace platform
