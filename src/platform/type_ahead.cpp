// The bound on keys typed ahead of the game: a held key's repeats and a paste cannot pile up.
#include "platform/type_ahead.h"

#include <algorithm>

namespace platform {

void admitKey(std::deque<std::string>& keys, const std::string& key) {
    size_t repeats = 0;
    while (repeats < keys.size() && keys[keys.size() - 1 - repeats] == key) ++repeats;
    if (repeats >= kHeldKeyRepeats) keys.erase(keys.end() - static_cast<std::ptrdiff_t>(repeats));
    keys.push_back(key);
    while (keys.size() > kTypeAheadKeys) keys.pop_front();
}

}  // namespace platform
