// The five-of-a-kind celebration with the bonus roll, and the one-step undo behind OOPS.
#pragma once

void celebrateQuintro();
void undoLastScore();
