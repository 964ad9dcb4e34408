// The program's entry: with no argument the game runs from its working directory; --help and
// --version are answered without starting it.
#include <ext/stdio_sync_filebuf.h>

#include <cstdio>
#include <ostream>

#include "game/command_line.h"
#include "game/main_loop.h"

int main(int argc, char** argv) {
    // Streams over stdio made only for an argument: <iostream>'s standard streams would set up
    // the C++ locales at every start, half a megabyte of the library touched for nothing.
    if (argc > 1) {
        __gnu_cxx::stdio_sync_filebuf<char> outBuffer(stdout), errBuffer(stderr);
        std::ostream out(&outBuffer), err(&errBuffer);
        if (std::optional<int> status = answerArguments(argc, argv, out, err)) return *status;
    }
    startProgram();
}
