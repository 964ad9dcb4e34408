// What the record's tests share: turns played from the full game's throws, the record's commands run
// in the test program with their output caught.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "game/command_line.h"
#include "support/board_clicks.h"
#include "support/full_game.h"

namespace vortest {

// Turns `from` .. `to` - 1 of a whole game, column by column, one throw each.
inline void playTurns(int from, int to) {
    for (int turn = from; turn < to; ++turn) {
        roll(kColumnTurns[turn % 14].dice);
        clickBox(kColumnTurns[turn % 14].row, turn / 14 + 1);
    }
}

struct Output {
    int status;
    std::string out, err;
};

inline std::string readAll(std::FILE* f) {
    std::string s;
    std::rewind(f);
    for (int c; (c = std::fgetc(f)) != EOF;) s += static_cast<char>(c);
    std::fclose(f);
    return s;
}

// `vor ARGS`, answered as the program answers them before it plays: its status, output and errors.
inline Output command(std::vector<const char*> args, std::FILE* out = std::tmpfile()) {
    args.insert(args.begin(), "vor");
    std::FILE* err = std::tmpfile();
    std::optional<int> status = answerArguments(static_cast<int>(args.size()), args.data(), out, err);
    return {status.value_or(-1), readAll(out), readAll(err)};
}

}  // namespace vortest
