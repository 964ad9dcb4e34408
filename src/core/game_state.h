// The one record of every variable of a run, grouped by when it is reset.
#pragma once

#include <cstdint>
#include <string>

// Texts are code page 437 byte strings.
using Text = std::string;

constexpr int16_t kTrue = -1;
constexpr int16_t kFalse = 0;

// What an action leaves for the main loop to do after it.
enum GameAction : int16_t {
    kNoAction = 0,
    kActionGameEnded = 1,  // the tally found the card full: the record's end, the page's record
};

struct GameState {
    // --- Reset by a new game (newGame) --------------------------------------
    int16_t scoreCard[15][4] = {};  // [row 1..14][column 1..3]; -1 empty, else points (0 is filled)
    int16_t dice[6] = {};           // [1..5]; 0 before a die's first throw in this game, else 1..6
    int16_t gameOver = 0;           // flag: no empty box left
    int16_t turnCount = 0;          // tallies this game; 1 after the new game's tally
    int16_t quintroCount = 0;       // five-of-a-kinds scored with 50 or awarded
    int16_t bonusPoints = 0;        // 100 per bonus roll

    // --- Set by the tally, a throw or an undo --------------------------------
    int16_t sortedDice[6] = {};     // [1..5] ascending, refreshed by sortDice
    int16_t rollsLeft = 0;          // 3 = new turn, no throw yet .. 0 = no throw left
    int16_t quintroRolled = 0;      // flag: the last throw shows five equal dice, not yet entered
    int16_t quintroScored = 0;      // flag: a 50 entered or a bonus awarded since the last throw
    int16_t bonusJustAwarded = 0;   // flag: the last tally was a bonus roll award's
    int16_t undoAvailable = 0;      // flag: OOPS is enabled
    int16_t undoRow = 0;            // 1..14: box of the scoring OOPS would take back
    int16_t undoColumn = 0;         // 1..3
    int16_t undoRollsLeft = 0;      // 0..2: rollsLeft when that scoring was made
    int16_t answerYes = 0;          // -1 YES, 0 NO; cleared by every commentary
    int16_t madeMasters = 0;        // flag: the game just ended entered the masters table

    // --- The element of the last action, which the commentary remarks on ----
    // Set by every dispatched click (the clicked element's top-left cell) and by a throw; the
    // clicked element itself goes to its action as an argument (board/click.h's Target).
    int16_t targetX = 0;            // screen column: box 22/27/32, die 39..71, button 39..69, 79 after a throw
    int16_t targetY = 0;            // screen row: box 3..8 and 13..20, die 7, button 12 or 21

    // --- Totals, computed only by the tally ---------------------------------
    int16_t upperSum[4] = {};       // [column 1..3]
    int16_t upperBonus[4] = {};     // 35 or 0
    int16_t upperTotal[4] = {};
    int16_t lowerTotal[4] = {};
    int16_t columnTotal[4] = {};    // (upper + lower) x column
    int16_t grandTotal = 0;

    // --- Masters table: [1..5] the table, best first; [6] the current game --
    int16_t masterScore[7] = {};
    Text masterName[7];             // up to 19 characters
    Text masterDate[7];             // "MM-DD-YYYY"

    // --- The action the main loop takes once the dispatch in hand returns ----
    int16_t deferredAction = 0;     // GameAction: set by a handler deep in an action, taken and cleared by the loop

    // --- For the whole run ----------------------------------------------------
    Text playerName;                // up to 19 characters, set once by setup
    Text versionText;               // the program's version ("2.1"), set at start-up

    // --- Saved-game flow: the slot in hand and its file names ---------------
    int16_t slot = 0;               // 0..9
    Text slotText;                  // "0".."9"
    Text gameFile;                  // "GAMESAVE." + slotText
    Text boardFile;                 // "BRDSAVE." + slotText
    Text savedName;                 // owner name read from a state file
};

extern GameState game;
