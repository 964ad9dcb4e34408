// Tones and tunes: the music-string player, the music queue and its two modes.
#pragma once

#include <string_view>

// `lengthScale` below 1 plays every note and rest in that part of its written length (at least one
// step each): the quick dice's tunes.
void playMusic(std::string_view music, float lengthScale = 1.0f);
void playTone(int frequency, double ticks);
void toneEffect(int effect);

// Tests: an empty queue in foreground mode.
void resetSound();
