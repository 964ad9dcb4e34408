// Buttons (to be built).
#include "screen/buttons.h"

void pressButton() {}
void pressSmallButton(int, std::string_view) {}
void toggleSoundSwitch() {}
