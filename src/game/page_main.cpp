// The browser's entry: a page has no command line, so the game starts at once.
#include "game/main_loop.h"

int main() { startProgram(); }
