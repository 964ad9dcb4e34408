// The silent tone device: plays the music queue in real time on its own thread, making no sound,
// so that every wait on the queue lasts as long as it would with an audio device.
#pragma once

namespace audio {

void silentToneStart();  // starts the player thread once
void silentToneKick();   // entries were appended
void silentToneStop();   // ends the player thread (tests)

}  // namespace audio
