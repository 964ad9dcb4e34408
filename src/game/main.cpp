// The program's entry: the game runs from its working directory (with --whole-multiples, the
// window's picture so scaled; with --screen-reader, the terminal's cursor where speech starts);
// --help and --version are answered without starting it; --replay shows a finished game instead.
#include <cstdio>

#include "board/screen_reader.h"
#include "game/command_line.h"
#include "game/main_loop.h"
#include "game/replay.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
    GameOptions options;
    if (std::optional<int> status = answerArguments(argc, argv, stdout, stderr, &options)) return *status;
    platform::displayWholeMultiples(options.wholeMultiples);
    if (options.screenReader) enableScreenReader();
    if (options.replay > 0) startReplay(options.replay);
    startProgram();
}
