// The tone device's keeper: a thread that opens the audio device for the game, so that no probe
// of a driver ever holds up the game thread, and closes it soon after the last sound.
#pragma once

namespace audio {

// How long the device stays open with nothing to play. While open, SDL's audio thread wakes for
// every 5 ms buffer; closed, nothing wakes. The next sound opens it again, from its first sample.
constexpr double kQuietCloseSeconds = 0.2;
// SDL's file-writing driver is a recording, not a speaker, and each open starts its file again: it
// stays open as long as the device did before the short close, so a turn's sounds are one recording.
constexpr double kRecordingCloseSeconds = 5.0;
// The quiet time after which the open device closes, for the driver SDL has chosen.
double quietCloseSeconds();

// Entries were appended to the queue: the device is opened (on the keeper's thread, which starts
// with the first kick) or, when there is none, the silent player plays them. Returns at once.
void keeperKick();
// Whether the silent player took over, SDL having found no device (tests).
bool keeperSilent();
// Ends the keeper's thread and closes the device (tests).
void keeperStop();

}  // namespace audio
