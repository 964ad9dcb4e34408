// The five dice: throwing with the face animation, selecting, framing, sorting.
#pragma once

void rollDice();
void throwDie(int die);
void toggleDie();
void frameAllDice(int color);
void sortDice();
void delaySeconds(float seconds);

// One die's frame at left column x: the selected (double-line) or the not-selected look.
void drawDieFrame(int x, bool selectedLook, int color);
// The face of `value` (1..6) in the die at left column x, black on grey.
void drawDieFace(int x, int value);
