// The scripted tone device (to be built): records what the music queue plays on the virtual clock.
#include "platform/platform.h"
#include "platform/scripted/scripted.h"

namespace scripted {
namespace {
std::vector<Tone> recorded;
}
const std::vector<Tone>& tones() { return recorded; }
void toneAdvanceTo(double) {}
double toneNextEnd() { return -1; }
void resetTones() { recorded.clear(); }
}  // namespace scripted

namespace platform {
void toneDeviceOpen() {}
void toneDeviceKick() {}
}  // namespace platform
