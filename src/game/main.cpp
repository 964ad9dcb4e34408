// The program's entry: the game runs from its working directory with no arguments.
#include "game/main_loop.h"

int main() { startProgram(); }
