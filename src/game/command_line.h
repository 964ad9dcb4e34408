// The programs' arguments: --help, --version, or none at all for the game.
#pragma once

#include <cstdio>
#include <optional>

// Answers the arguments of `argv` (argv[0] names the program): the exit status for --help (usage on
// `out`, 0), --version (0; either 1 when `out` cannot be written) and anything else (the error on `err`,
// 2); nothing when there is no argument and the game is to start.
std::optional<int> answerArguments(int argc, const char* const* argv, std::FILE* out, std::FILE* err);
