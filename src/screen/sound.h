// Tones and tunes: the music-string player, the music queue and its two modes.
#pragma once

#include <string_view>

void playMusic(std::string_view music);
void playTone(int frequency, double ticks);
void toneEffect(int effect);

// Tests: an empty queue in foreground mode.
void resetSound();
