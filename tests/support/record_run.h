// What the record's tests share: turns played from the full game's throws, the record's commands run
// in the test program with their output caught.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "core/score_rules.h"
#include "files/record_file.h"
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

// A whole game of the full game's throws (one a turn, its box scored with two throws left) as the
// record holds it: 42 finished turns, 1980 points.
inline std::string columnGameRecord(const std::string& player) {
    auto event = [](RecordEvent::Kind kind, std::vector<int> numbers, std::string text = "") {
        RecordEvent e;
        e.kind = kind;
        e.numbers = std::move(numbers);
        e.text = std::move(text);
        return recordLine(e);
    };
    std::string lines = recordHeader(player) + event(RecordEvent::gameStart, {}, "2026-12-24T20:00");
    std::vector<int> before(5, 0);
    for (int turn = 0; turn < 42; ++turn) {
        const Turn& t = kColumnTurns[turn % 14];
        int16_t dice[5];
        for (int i = 0; i < 5; ++i) dice[i] = static_cast<int16_t>(t.dice[static_cast<size_t>(i)]);
        std::vector<int> thrown = {3, 1, 1, 1, 1, 1};
        thrown.insert(thrown.end(), before.begin(), before.end());
        thrown.insert(thrown.end(), t.dice.begin(), t.dice.end());
        std::vector<int> scored = {t.row, turn / 14 + 1, rowScore(t.row, dice), 2};
        scored.insert(scored.end(), t.dice.begin(), t.dice.end());
        lines += event(RecordEvent::throwDice, thrown) + event(RecordEvent::score, scored);
        before = t.dice;
    }
    return lines + event(RecordEvent::end, {1980});
}

}  // namespace vortest
