// What a screen reader says when asked by a key of its own (where the turn stands, a column's empty
// boxes, the upper sums against 63), when a key did nothing, and the coach's hint as advice.
#include <algorithm>
#include <string>
#include <vector>

#include "board/layout.h"
#include "board/spoken_words.h"
#include "core/score_rules.h"

namespace {

constexpr int kUpperBonusAt = 63;
const char* const kNumbers[] = {"no", "one", "two", "three", "four", "five"};
const char* const kFaces[] = {"", "one", "two", "three", "four", "five", "six"};
const char* const kFacesMany[] = {"", "ones", "twos", "threes", "fours", "fives", "sixes"};

std::string boxName(const ScreenFacts& facts, int row) {
    return pageWords(facts, boxScreenRow(row), kCardNameColumn, kCardNameWidth);
}
bool thrownThisTurn(const GameState& state) { return state.rollsLeft < 3 && state.dice[1] != 0; }

std::string turnWords(const ScreenFacts& facts) {
    const GameState& state = facts.state;
    if (state.gameOver) return "The game is over. Final score " + grandTotalWords(facts) + ". R starts another game.";
    if (!thrownThisTurn(state)) return "No throw yet this turn. 3 throws left. R throws all five.";
    std::string words = diceWords(facts) + " " + throwsLeftWords(state.rollsLeft);
    return state.rollsLeft > 0 ? words + " " + selectionWords(facts) : words;
}

bool boxEmpty(const ScreenFacts& facts, int row, int column) { return facts.state.scoreCard[row][column] < 0; }

std::string emptyBoxesOf(const ScreenFacts& facts, int column) {
    std::vector<std::string> empty;
    for (int row = 1; row <= 14; ++row) {
        if (boxEmpty(facts, row, column)) empty.push_back(boxName(facts, row));
    }
    std::string name = "Column " + std::to_string(column);
    return empty.empty() ? name + ": no empty box." : name + " empty: " + listed(empty) + ".";
}

// Every column's: each box named once, with the columns where it is empty ("Columns 1, 2 and 3 empty:
// Ones and Twos. Column 3 empty: Chance."), so that the words stay short enough for a terminal's line.
std::string everyColumnsEmptyBoxes(const ScreenFacts& facts) {
    int emptyIn[15] = {};  // a row's columns with its box empty (bit 0: column 1)
    int anyEmpty = 0;
    for (int row = 1; row <= 14; ++row) {
        for (int column = 1; column <= 3; ++column) emptyIn[row] |= boxEmpty(facts, row, column) << (column - 1);
        anyEmpty |= emptyIn[row];
    }
    static const int kColumnSets[] = {0b111, 0b011, 0b101, 0b110, 0b001, 0b010, 0b100};
    std::string words;
    for (int set : kColumnSets) {
        std::vector<std::string> boxes, columns;
        for (int row = 1; row <= 14; ++row) {
            if (emptyIn[row] == set) boxes.push_back(boxName(facts, row));
        }
        if (boxes.empty()) continue;
        for (int column = 1; column <= 3; ++column) {
            if (set & 1 << (column - 1)) columns.push_back(std::to_string(column));
        }
        words += (columns.size() == 1 ? "Column " : "Columns ") + listed(columns) + " empty: " + listed(boxes) + ". ";
    }
    for (int column = 1; column <= 3; ++column) {
        if (!(anyEmpty & 1 << (column - 1))) words += "Column " + std::to_string(column) + ": no empty box. ";
    }
    words.pop_back();
    return words;
}

std::string emptyBoxesWords(const ScreenFacts& facts) {
    if (facts.pointerBox.row != 0) return emptyBoxesOf(facts, facts.pointerBox.column);
    return everyColumnsEmptyBoxes(facts);
}

std::string upperSumOf(const ScreenFacts& facts, int column) {
    int sum = 0;
    std::vector<std::string> empty;
    for (int row = 1; row <= 6; ++row) {
        int16_t points = facts.state.scoreCard[row][column];
        if (points < 0) empty.push_back(boxName(facts, row));
        else sum += points;
    }
    std::string words = "Column " + std::to_string(column) + ": " + std::to_string(sum);
    if (sum >= kUpperBonusAt) return words + ", bonus earned.";
    if (empty.empty()) return words + ", bonus missed.";
    return words + " of 63, " + std::to_string(kUpperBonusAt - sum) + " to go, " + listed(empty) + " empty.";
}

std::string upperSumsWords(const ScreenFacts& facts) {
    return "Upper sums. " + upperSumOf(facts, 1) + " " + upperSumOf(facts, 2) + " " + upperSumOf(facts, 3);
}

// "the two sixes", "the five", "the 6, 5 and 4".
std::string keptWords(const std::vector<int>& kept) {
    bool same = true;
    for (int face : kept) same = same && face == kept[0];
    if (same && kept.size() == 1) return std::string("the ") + kFaces[kept[0]];
    if (same) return std::string("the ") + kNumbers[kept.size()] + " " + kFacesMany[kept[0]];
    std::vector<std::string> faces;
    for (int face : kept) faces.push_back(std::to_string(face));
    return "the " + listed(faces);
}

std::string rethrowWords(const ScreenFacts& facts) {
    std::vector<int> kept;
    for (int die = 1; die <= 5; ++die) {
        if (!facts.hint.rethrow[die - 1]) kept.push_back(facts.state.dice[die]);
    }
    std::sort(kept.rbegin(), kept.rend());
    if (kept.empty()) return "Hint: throw all five again; Enter throws.";
    size_t thrown = 5 - kept.size();
    std::string others = thrown == 1 ? "the other die" : std::string("the other ") + kNumbers[thrown];
    return "Hint: keep " + keptWords(kept) + " and throw " + others + "; Enter throws.";
}

std::string scoreWords(const ScreenFacts& facts) {
    int16_t dice[5];
    for (int die = 1; die <= 5; ++die) dice[die - 1] = facts.state.dice[die];
    int points = rowScore(facts.hint.row, dice);
    return "Hint: score " + boxName(facts, facts.hint.row) + " in column " + std::to_string(facts.hint.column) +
           " for " + std::to_string(points) + ".";
}

}  // namespace

std::string requestWords(const ScreenFacts& facts) {
    switch (facts.request) {
        case SpokenRequest::none: return "";
        case SpokenRequest::turn: return turnWords(facts);
        case SpokenRequest::emptyBoxes: return emptyBoxesWords(facts);
        case SpokenRequest::upperSums: return upperSumsWords(facts);
        case SpokenRequest::nothingToTakeBack: return "There is no scoring to take back.";
        case SpokenRequest::noQuestion: return "There is no question to answer.";
    }
    return "";
}

std::string hintWords(const ScreenFacts& facts) {
    switch (facts.hint.kind) {
        case HintNews::none: return "";
        case HintNews::throwAll: return "Hint: throw all five.";
        case HintNews::throwAgain: return rethrowWords(facts);
        case HintNews::score: return scoreWords(facts);
    }
    return "";
}

std::string grandTotalWords(const ScreenFacts& facts) {
    std::string shown = pageWords(facts, kTotalsRow, kGrandTotalColumn, 6);
    return shown.empty() ? "0" : shown;
}
