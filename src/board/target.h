// What a press on the board hits: the target codes, the `Target` value and the hit-test.
#pragma once

#include <cstdint>

#include "board/layout.h"

// Target codes of a click.
enum TargetCode : int16_t {
    kTargetNothing = 0, kTargetUpperBox = 1,  // 2..9: the lower boxes, Two Pair .. Chance
    kTargetDie = 10, kTargetRoll = 11, kTargetScores = 12, kTargetSound = 13, kTargetQuit = 14,
    kTargetYes = 15, kTargetNo = 16, kTargetOops = 17, kTargetHelp = 18,
};

// What a click hit, handed to the action that acts on it.
struct Target {
    int16_t code = kTargetNothing;  // TargetCode
    int16_t row = 0;                // a box's score-card row 1..14; 0 for every other element
    int16_t column = 0;             // a box's score-card column 1..3
    Cell cell;                      // the element's top-left cell: a box's left cell, a die's frame
                                    // corner (row 7, column 39..71), a button's corner (row 12 or 21)
    bool operator==(const Target&) const = default;
};

// The element under the cell (row, column); code 0 and nothing else when there is none. Pure: it
// reads the positions of board/layout.h, never the screen.
Target hitTest(int row, int column);
