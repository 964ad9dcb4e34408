// A whole game's throws, one column at a time: fourteen turns that score every row without a zero.
#pragma once

#include <vector>

namespace vortest {

struct Turn {
    int row;                // score-card row 1..14 the turn is entered in
    std::vector<int> dice;  // the one throw of the turn
};

// One column's fourteen turns: upper 84 with its bonus (119), lower 211; 330 before the multiplier.
inline const Turn kColumnTurns[14] = {
    {1, {1, 1, 1, 1, 2}}, {2, {2, 2, 1, 2, 2}}, {3, {3, 3, 3, 3, 1}}, {4, {4, 1, 4, 4, 4}},
    {5, {5, 5, 5, 5, 1}}, {6, {6, 6, 6, 6, 1}}, {7, {6, 6, 5, 5, 1}}, {8, {2, 2, 2, 5, 5}},
    {9, {3, 3, 3, 3, 2}}, {10, {2, 2, 3, 3, 3}}, {11, {1, 2, 3, 4, 6}}, {12, {2, 3, 4, 5, 6}},
    {13, {5, 5, 5, 5, 5}}, {14, {1, 1, 2, 3, 6}},
};

}  // namespace vortest
