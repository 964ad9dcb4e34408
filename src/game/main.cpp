// The program's entry: the game runs from its working directory (--screen-reader: telling a screen
// reader where to read); --help and --version are answered without starting it.
#include <cstdio>

#include "board/screen_reader.h"
#include "game/command_line.h"
#include "game/main_loop.h"

int main(int argc, char** argv) {
    GameOptions options;
    if (std::optional<int> status = answerArguments(argc, argv, stdout, stderr, &options)) return *status;
    if (options.screenReader) enableScreenReader();
    startProgram();
}
