// The five dice: throwing with the face animation, selecting, framing, sorting.
#pragma once

void rollDice();
void throwDie(int die);
void toggleDie();
void frameAllDice(int color);
void sortDice();
void delaySeconds(float seconds);
