// The program's entry: with no argument the game runs from its working directory; --help and
// --version are answered without starting it.
#include <cstdio>

#include "game/command_line.h"
#include "game/main_loop.h"

int main(int argc, char** argv) {
    if (std::optional<int> status = answerArguments(argc, argv, stdout, stderr)) return *status;
    startProgram();
}
