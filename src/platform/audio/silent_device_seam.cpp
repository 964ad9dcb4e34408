// The tone device of a terminal program built without SDL (VOR_WINDOW=OFF): the silent player,
// which frees each entry at its end in real time, so every wait on the music keeps its length.
#include "platform/audio/silent_tone.h"
#include "platform/platform.h"

namespace platform {

void toneDeviceOpen() {}

void toneDeviceKick() { audio::silentToneStart(); }  // starts the player once, then only kicks it

}  // namespace platform
