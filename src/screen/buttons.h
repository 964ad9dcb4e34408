// The three-dimensional buttons: main buttons, small help buttons and the sound switch.
#pragma once

#include <string_view>

void pressButton();
void pressSmallButton(int column, std::string_view label);
void toggleSoundSwitch();
