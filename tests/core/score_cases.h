// Throws and what each scores in one row: the scoring rules' cases, for the rule itself and the board.
#pragma once

#include <vector>

namespace vortest {

// One throw scored in one row. Rows 1 to 6 count a single face, 7 to 13 are the patterns from Two
// Pair to Quintro, and 14 is Chance.
struct Throw {
    const char* what;
    int row;
    // Exactly five faces: the rule test copies them all into an array of five. Their order must
    // not matter to the score, because that test also reverses and rotates them.
    std::vector<int> dice;
    int score;
};

// A refused throw scores 0. Two Pair, Three and Four of a Kind add up all five dice, so 2 2 2 5 5
// gives 16 in row 8; rows 10 to 13 give fixed scores. Small Straight needs three steps of one
// between the sorted faces, not four faces in a run: 1 2 3 5 6 has 1-2, 2-3 and 5-6 and passes,
// while 1 1 3 4 6 has only 3-4.
inline const Throw kThrows[] = {
    {"Sixes counts the sixes", 6, {6, 6, 6, 2, 1}, 18},
    {"Threes in any order", 3, {3, 1, 3, 3, 5}, 9},
    {"Ones with no one", 1, {2, 3, 4, 5, 6}, 0},
    {"Two Pair 6 6 5 5 1", 7, {6, 6, 5, 5, 1}, 23},
    {"Two Pair unsorted", 7, {2, 1, 2, 1, 6}, 12},
    {"Two Pair refuses a full house (13)", 7, {3, 3, 3, 2, 2}, 0},
    {"Two Pair refuses four of a kind (17)", 7, {4, 4, 4, 4, 2}, 0},
    {"Two Pair refuses five equal (25)", 7, {5, 5, 5, 5, 5}, 0},
    {"Two Pair refuses three of a kind with two odd dice (11)", 7, {3, 3, 3, 1, 2}, 0},
    {"Two Pair refuses one pair (7)", 7, {3, 3, 1, 2, 6}, 0},
    {"Three of a Kind in a full house", 8, {2, 2, 2, 5, 5}, 16},
    {"Three of a Kind of five equal", 8, {6, 6, 6, 6, 6}, 30},
    {"Three of a Kind unsorted", 8, {5, 1, 5, 2, 5}, 18},
    {"Three of a Kind refuses two pair", 8, {1, 2, 2, 3, 3}, 0},
    {"Four of a Kind of five equal", 9, {3, 3, 3, 3, 3}, 15},
    {"Four of a Kind high", 9, {2, 5, 5, 5, 5}, 22},
    {"Four of a Kind refuses a full house", 9, {3, 3, 3, 2, 2}, 0},
    {"Full House", 10, {2, 2, 3, 3, 3}, 25},
    {"Full House unsorted", 10, {3, 2, 3, 2, 3}, 25},
    {"Full House refuses five equal (10)", 10, {4, 4, 4, 4, 4}, 0},
    {"Full House refuses four of a kind (9)", 10, {4, 4, 4, 4, 2}, 0},
    {"Small Straight 1 2 3 4 6", 11, {1, 2, 3, 4, 6}, 30},
    {"Small Straight with a double", 11, {1, 2, 2, 3, 4}, 30},
    {"Small Straight 1 2 3 5 6 (three steps)", 11, {1, 2, 3, 5, 6}, 30},
    {"Small Straight 1 2 4 5 6 (three steps)", 11, {1, 2, 4, 5, 6}, 30},
    {"Small Straight of a large one, unsorted", 11, {6, 4, 2, 5, 3}, 30},
    {"Small Straight refuses 1 3 4 6 6", 11, {1, 3, 4, 6, 6}, 0},
    {"Small Straight refuses 1 1 3 4 6", 11, {1, 1, 3, 4, 6}, 0},
    {"Large Straight high", 12, {2, 3, 4, 5, 6}, 40},
    {"Large Straight reversed", 12, {6, 5, 4, 3, 2}, 40},
    {"Large Straight low", 12, {1, 2, 3, 4, 5}, 40},
    {"Large Straight refuses 1 2 3 4 6", 12, {1, 2, 3, 4, 6}, 0},
    {"Large Straight refuses 1 2 3 5 6", 12, {1, 2, 3, 5, 6}, 0},
    {"Quintro", 13, {5, 5, 5, 5, 5}, 50},
    {"Quintro refuses four equal", 13, {5, 5, 5, 5, 1}, 0},
    {"Quintro refuses four equal with the odd die first", 13, {1, 5, 5, 5, 5}, 0},
    {"Chance", 14, {1, 1, 2, 3, 6}, 13},
};

}  // namespace vortest
