// The five dice: throwing with the face animation, selecting, sorting, the delay.
#pragma once

void rollDice();
void throwDie(int die);
void toggleDie();
void sortDice();
void delaySeconds(float seconds);

