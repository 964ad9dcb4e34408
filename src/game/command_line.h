// The programs' arguments: --help, --version, or the game's own options (none at all: as written).
#pragma once

#include <cstdio>
#include <optional>

// What the game is started with.
struct GameOptions {
    bool wholeMultiples = false;  // the window's picture by whole multiples alone
    bool screenReader = false;    // the terminal's cursor shown where a screen reader should read
    int replay = 0;               // --replay N: the Nth last finished game shown on the board (0: play)
};

// Answers the arguments of `argv` (argv[0] names the program): the exit status for --help (usage on
// `out`, 0), --version (0; either 1 when `out` cannot be written) and anything else (the error on `err`,
// 2); nothing when the game is to start: with no argument, or with the game's own options, each at most
// once and in any order (set in `options`), or with --replay [N] and a game there to replay.
std::optional<int> answerArguments(int argc, const char* const* argv, std::FILE* out, std::FILE* err,
                                   GameOptions* options = nullptr);
