// What a terminal or a window never has: a player away without an end, a file still on its way.
#include "platform/platform.h"

namespace platform {

bool playerAway() { return false; }
bool fileArriving(const char*) { return false; }

}  // namespace platform
