// The game's events as they happen, each handed to the record store (record_store.h) to append.
#include "files/game_record.h"

#include <cstdio>
#include <string>

#include "core/game_state.h"
#include "files/record_store.h"
#include "platform/platform.h"

namespace {

std::vector<int> diceNumbers(const int16_t* dice) { return {dice[0], dice[1], dice[2], dice[3], dice[4]}; }

void append(RecordEvent::Kind kind, std::vector<int> numbers = {}) {
    RecordEvent e;
    e.kind = kind;
    e.numbers = std::move(numbers);
    appendRecordEvent(e);
}

std::vector<int> snapshot() {
    std::vector<int> s;
    for (int column = 1; column <= 3; ++column)
        for (int row = 1; row <= 14; ++row) s.push_back(game.scoreCard[row][column]);
    s.push_back(game.bonusPoints);
    s.push_back(game.rollsLeft);
    for (int die = 1; die <= 5; ++die) s.push_back(game.dice[die]);
    s.push_back(game.quintroCount);
    return s;
}

}  // namespace

void recordNewGame() {
    RecordEvent e;
    platform::Date date = platform::today();
    int seconds = static_cast<int>(platform::secondsSinceMidnight());
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d", date.year, date.month, date.day, seconds / 3600,
                  seconds / 60 % 60);
    e.text = text;
    appendRecordEvent(e);
}

void recordThrow(int rollsLeftBefore, const bool (&thrown)[5], const int16_t (&before)[5]) {
    std::vector<int> n = {rollsLeftBefore};
    for (bool t : thrown) n.push_back(t ? 1 : 0);
    for (int v : diceNumbers(before)) n.push_back(v);
    for (int v : diceNumbers(game.dice + 1)) n.push_back(v);
    append(RecordEvent::throwDice, n);
}

void recordScore(int row, int column) {
    std::vector<int> n = {row, column, game.scoreCard[row][column], game.rollsLeft};
    for (int v : diceNumbers(game.dice + 1)) n.push_back(v);
    append(RecordEvent::score, n);
}

void recordUndo(int row, int column) { append(RecordEvent::oops, {row, column}); }
void recordBonusRoll() { append(RecordEvent::bonus, {100}); }
void recordEnd() { endRecordedGame(game.grandTotal); }
void recordSave() { append(RecordEvent::save, snapshot()); }
void recordResume() { append(RecordEvent::resume, snapshot()); }
