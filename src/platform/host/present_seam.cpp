// A terminal or a window cannot be left without an end: its player is never away.
#include "platform/platform.h"

namespace platform {

bool playerAway() { return false; }

}  // namespace platform
