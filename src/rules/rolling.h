// The five dice: throwing with the face animation, selecting, sorting, the delay.
#pragma once

// The ROLL action: every selected die thrown; the commentary after it remarks on no box.
void rollDice();
// Die 1..5: five faces shown in turn, the last one stays, and the die is no longer selected.
void throwDie(int die);
// The die whose frame starts at `column` (39, 47, 55, 63, 71) flips between selected and not.
void toggleDie(int column);
void sortDice();
void delaySeconds(float seconds);

