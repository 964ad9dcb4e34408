// The state file GAMESAVE.<n>: its 52 lines, and the check of every number before a resume.
#include "files/state_file.h"

#include <bitset>

#include "core/data_file.h"
#include "core/game_state.h"
#include "core/score_rules.h"

namespace {

constexpr int kBoxes = 42;
// After the 42 boxes come the bonus at 42, the dice at 43..47, the rolls left at 48, the turn
// count at 49 and the quintro count at 50.
constexpr int kBonusLine = 42, kFirstDieLine = 43, kRollsLine = 48;

// The field of number line `index` (0..50): the score card column by column, then the rest.
int16_t& savedField(int index) {
    // Index 16 is row 3 of column 2. Writing and resuming both go through this reference, so they
    // share one order of lines.
    if (index < kBoxes) return game.scoreCard[index % 14 + 1][index / 14 + 1];
    if (index == kBonusLine) return game.bonusPoints;
    if (index < kRollsLine) return game.dice[index - kFirstDieLine + 1];
    if (index == kRollsLine) return game.rollsLeft;
    return index == kRollsLine + 1 ? game.turnCount : game.quintroCount;
}

bool savedValueFits(int index, int16_t value) {
    if (index < kBoxes) return boxValueFits(index % 14 + 1, value);
    if (index >= kFirstDieLine && index < kRollsLine) return value >= 0 && value <= 6;
    if (index == kRollsLine) return value >= 0 && value <= 3;
    return value >= 0;
}

// The scores each row can give, over every throw; a zero needs the player's YES, Chance never has one.
std::bitset<51> scoresOfRow(int row) {
    std::bitset<51> scores;
    int16_t s[5];
    // Each die starts at the one before it, so only the 252 sorted throws are tried, not all 7776.
    for (s[0] = 1; s[0] <= 6; ++s[0])
        for (s[1] = s[0]; s[1] <= 6; ++s[1])
            for (s[2] = s[1]; s[2] <= 6; ++s[2])
                for (s[3] = s[2]; s[3] <= 6; ++s[3])
                    for (s[4] = s[3]; s[4] <= 6; ++s[4]) scores.set(static_cast<size_t>(rowScore(row, s)));
    if (row != 14) scores.set(0);
    return scores;
}

}  // namespace

bool boxValueFits(int row, int16_t value) {
    struct RowScores {
        std::bitset<51> row[15];
    };
    // Built on the first call and only looked up after that.
    static const RowScores table = [] {
        RowScores scores;
        for (int r = 1; r <= 14; ++r) scores.row[r] = scoresOfRow(r);
        return scores;
    }();
    // An empty box fits before the row is looked at; the range checks below must come before the
    // table is indexed.
    if (value == -1) return true;
    return row >= 1 && row <= 14 && value >= 0 && value <= 50 && table.row[row][static_cast<size_t>(value)];
}

FileStatus writeStateFile(const char* name) {
    createDataFile(name);
    writeTextLine(game.playerName);
    for (int index = 0; index < kSavedNumbers; ++index) writeValueLine({savedField(index)});
    return finishDataFile();
}

// Goes on from the line after the name, in the file the caller has open. A file that ends early is
// accepted with `count` numbers; an invalid or unfit number rejects it, with the game itself still
// untouched.
bool readSavedNumbers(SavedNumbers& saved) {
    saved = SavedNumbers{};
    for (int index = 0; index < kSavedNumbers; ++index) {
        int16_t value = 0;
        FieldRead read = readNumberFieldChecked(value);
        if (read == FieldRead::atEnd) break;
        if (read == FieldRead::invalid || !savedValueFits(index, value)) return false;
        saved.value[index] = value;
        saved.count = index + 1;
    }
    return true;
}

void applySavedNumbers(const SavedNumbers& saved) {
    // Fields beyond `count` keep the values the game already has.
    for (int index = 0; index < saved.count; ++index) savedField(index) = saved.value[index];
}
