// Sound (to be built): the music queue and its modes.
#include "screen/sound.h"

#include "screen/text_screen.h"

void playMusic(std::string_view) {}
void playTone(int, double) {}
void toneEffect(int) {}
bool soundIsOn() {
    int attribute = readAttr(13, 61);
    return attribute == 26 || attribute == 109;
}
void resetSound() {}
