// The one record of every variable of a run, made of parts by when each is reset: a new game, a
// throw, the OOPS button's scoring and a tally each set their part with one assignment, such as
// `static_cast<GamePart&>(game) = kNewGame`, and every field keeps its own name (`game.rollsLeft`).
#pragma once

#include <cstdint>
#include <string>

#include "core/card_totals.h"

// Texts are code page 437 byte strings.
using Text = std::string;

constexpr int16_t kTrue = -1;
constexpr int16_t kFalse = 0;

// Reset by a new game.
struct GamePart {
    int16_t scoreCard[15][4] = {};  // [row 1..14][column 1..3]; -1 empty, else points (0 is filled)
    int16_t dice[6] = {};           // [1..5]; 0 before a die's first throw in this game, else 1..6
    int16_t gameOver = 0;           // flag: no empty box left
    int16_t turnCount = 0;          // tallies this game; 1 after the new game's tally
    int16_t quintroCount = 0;       // five-of-a-kinds scored with 50 or awarded
    int16_t bonusPoints = 0;        // 100 per bonus roll
};

// A new game's part: every box empty (at program start the boxes hold 0).
constexpr GamePart newGamePart() {
    GamePart part;
    for (int row = 1; row <= 14; ++row) {
        for (int column = 1; column <= 3; ++column) part.scoreCard[row][column] = -1;
    }
    return part;
}
inline constexpr GamePart kNewGame = newGamePart();

// The turn in hand: the tally starts a turn with three throws, each throw takes one.
struct TurnPart {
    int16_t rollsLeft = 0;          // 3 = new turn, no throw yet .. 0 = no throw left
    int16_t sortedDice[6] = {};     // [1..5] ascending, refreshed by sortDice
};

// Set anew by each throw, and all at once by a bonus roll's award.
struct ThrowPart {
    int16_t quintroRolled = 0;      // flag: the last throw shows five equal dice, not yet entered
    int16_t quintroScored = 0;      // flag: a 50 entered or a bonus awarded since the last throw
    int16_t bonusJustAwarded = 0;   // flag: the last tally was a bonus roll award's
};

// The scoring that OOPS would take back: set whole when OOPS is enabled; disabling it clears the flag.
struct UndoPart {
    int16_t undoAvailable = 0;      // flag: OOPS is enabled
    int16_t undoRow = 0;            // 1..14: box of the scoring OOPS would take back
    int16_t undoColumn = 0;         // 1..3
    int16_t undoRollsLeft = 0;      // 0..2: rollsLeft when that scoring was made
};

// What an action leaves for the main loop to do once it returns (ActionPart::deferredAction).
enum GameAction : int16_t {
    kNoAction = 0,
    kActionGameEnded = 1,  // the tally found the card full: the record's end, the page's record
};

// What the last actions left for the commentary and the main loop: each is written by its own action.
struct ActionPart {
    int16_t answerYes = 0;          // -1 YES, 0 NO; cleared by every commentary
    int16_t madeMasters = 0;        // flag: the game just ended entered the masters table
    // The element of the last action, set by every dispatched click (the clicked element's top-left
    // cell) and by a throw; the clicked element itself goes to its action as an argument (board/click.h).
    int16_t targetX = 0;            // screen column: box 22/27/32, die 39..71, button 39..69, 79 after a throw
    int16_t targetY = 0;            // screen row: box 3..8 and 13..20, die 7, button 12 or 21
    int16_t deferredAction = 0;     // GameAction: set deep in an action, taken and cleared by the main loop
};

// For the whole run. The masters table: [1..5] as SCORES.DAT held it at the last game's end, best
// first; [6] the current game.
struct ProgramPart {
    int16_t masterScore[7] = {};
    Text masterName[7];             // up to 19 characters
    Text masterDate[7];             // "MM-DD-YYYY"
    Text playerName;                // up to 19 characters, set once by setup
    Text versionText;               // the program's version ("2.1"), set at start-up
};

// The saved-game flow: the slot in hand and its file names, from one step of the start-up scan or
// of the quit path to the next.
struct SlotPart {
    int16_t slot = 0;               // 0..9
    Text slotText;                  // "0".."9"
    Text gameFile;                  // "GAMESAVE." + slotText
    Text boardFile;                 // "BRDSAVE." + slotText
    Text savedName;                 // owner name read from a state file
};

// The totals (core/card_totals.h) are the tally's part: it alone computes them.
struct GameState : GamePart, TurnPart, ThrowPart, UndoPart, ActionPart, CardTotals, ProgramPart, SlotPart {};

extern GameState game;
