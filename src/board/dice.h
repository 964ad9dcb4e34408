// The five dice on the board: their frames, selected or not, and their faces.
#pragma once

// One die's frame at left column x: the selected (double-line) or the not-selected look.
void drawDieFrame(int x, bool selectedLook, int color);
// The face of `value` (1..6) in the die at left column x, black on grey.
void drawDieFace(int x, int value);
// Every die's frame in the selected look.
void frameAllDice(int color);
