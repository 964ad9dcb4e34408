// The three-dimensional buttons: main buttons, small help buttons and the sound switch.
#pragma once

#include <string_view>

struct Cell;

// The press of the main button whose top-left corner is `corner`: drawn pressed, a click, the
// wait until the button is let go, drawn raised again.
void pressButton(Cell corner);
void pressSmallButton(int column, std::string_view label);
void toggleSoundSwitch();
// Whether the sound switch is on, as its label looks.
bool soundIsOn();

// The six edge pieces of the main button at (row, column): the top-left group in `lightEdge`,
// the bottom-right group in `darkEdge`, on blue; then `label` (if any) at (row + 1, column + 2).
void drawMainButton(int row, int column, int lightEdge, int darkEdge, std::string_view label,
                    int labelColor);
