// The programs' arguments: --help, --version, or the game's options (none at all for the game as it is).
#pragma once

#include <cstdio>
#include <optional>

// What the game's options ask for.
struct GameOptions {
    bool screenReader = false;  // --screen-reader: the terminal's cursor shown where speech starts
};

// Answers the arguments of `argv` (argv[0] names the program): the exit status for --help (usage on
// `out`, 0), --version (0; either 1 when `out` cannot be written) and anything else (the error on `err`,
// 2); nothing when the game is to start: no argument, or only the game's options, set in `options`.
std::optional<int> answerArguments(int argc, const char* const* argv, std::FILE* out, std::FILE* err,
                                   GameOptions* options = nullptr);
