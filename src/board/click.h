// Clicks: the target codes, the hit-test and every wait for the player.
#pragma once

#include <cstdint>

#include "board/key_table.h"
#include "board/layout.h"

// Target codes of a click.
enum TargetCode : int16_t {
    kTargetNothing = 0, kTargetUpperBox = 1,  // 2..9: the lower boxes, Two Pair .. Chance
    kTargetDie = 10, kTargetRoll = 11, kTargetScores = 12, kTargetSound = 13, kTargetQuit = 14,
    kTargetYes = 15, kTargetNo = 16, kTargetOops = 17, kTargetHelp = 18,
    kTargetHint = 19,  // not a place on the screen: the hint key on the board
};

// What a click hit, handed to the action that acts on it.
struct Target {
    int16_t code = kTargetNothing;  // TargetCode 0..19
    int16_t row = 0;                // a box's score-card row 1..14; 0 for every other element
    int16_t column = 0;             // a box's score-card column 1..3
    Cell cell;                      // the element's top-left cell: a box's left cell, a die's frame
                                    // corner (row 7, column 39..71), a button's corner (row 12 or 21)
    bool operator==(const Target&) const = default;
};

// The element under the cell (row, column); code 0 and nothing else when there is none.
Target hitTest(int row, int column);
// Every wait for the player: blocks until input or the timeout, and ends the program (saving an
// unfinished game) when the display has gone away.
void waitForPlayer(int timeoutMs);
void waitForRelease();
// Waits until no button is held, then until one goes down (or a key that stands for a click at
// `keys` comes, board/keyboard.h): the cell of that press.
Cell waitForPress(KeyPlace keys);
// The press hit-tested on the board (a tap counts for the element nearest to it, board/touch_target.h);
// the hint key gives kTargetHint.
Target waitForClick(KeyPlace keys);
