// The tone device (to be built): for now a device that plays nothing.
#include "platform/platform.h"

namespace platform {
void toneDeviceOpen() {}
void toneDeviceKick() {}
}  // namespace platform
