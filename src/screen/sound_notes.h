// Music strings and tone lengths turned into queue entries; pure, no device involved.
#pragma once

#include <string_view>
#include <vector>

#include "platform/music_queue.h"

// What one music string leaves for the next: length, octave and mode all carry over.
struct MusicReader {
    int length = 4;   // 1..64: 4 a quarter note
    int octave = 4;   // 0..6
    bool foreground = true;
};

// Reads `music` from left to right, updating `reader` and appending the entries it plays.
void readMusic(std::string_view music, MusicReader& reader, std::vector<music::Entry>& entries);
// The equal-tempered frequency of a semitone (0 C .. 11 B) in an octave, in whole Hz.
int noteFrequency(int octave, int semitone);
// Device steps of a note or silence of length 1..64 (4 a quarter note at 120 per minute).
int lengthSteps(int length);
// Device steps of a tone of `ticks` clock ticks (18.2 a second), rounded.
int toneSteps(double ticks);
