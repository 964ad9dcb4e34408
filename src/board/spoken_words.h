// The board in words for a screen reader: from what the game holds and what its screen shows, the
// news of each change (a throw, a scoring, a message, a question, the end), the card as a table,
// the dice and buttons with their keys, and a side screen's text. Pure: it reads only its facts.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "board/key_table.h"
#include "core/game_state.h"
#include "platform/spoken_screen.h"
#include "platform/video_memory.h"

// Where the game waits, as a reader sees it.
enum class SpokenPlace { setup, board, question, help, masters };

// What the player asked of the screen reader by a key of its own, or a key that did nothing.
enum class SpokenRequest { none, turn, emptyBoxes, upperSums, nothingToTakeBack, noQuestion };

// The coach's hint, as the hint key gave it: throw all five, throw again the dice marked, or score a box.
struct HintNews {
    enum Kind { none, throwAll, throwAgain, score };
    Kind kind = none;
    bool rethrow[5] = {};
    int row = 0, column = 0;  // score: the box
};

// What the words are made of, taken at one wait for the player.
struct ScreenFacts {
    SpokenPlace place = SpokenPlace::board;
    GameState state;
    std::array<uint8_t, platform::kVisibleBytes> page{};  // visible video memory
    CardBox pointerBox;                                   // the box under the pointer; row 0 for none
    bool preview = false;                                 // the settings of P and F
    bool quickDice = false;
    // The setup screen: the name field's first cell and width.
    int fieldRow = 0, fieldColumn = 0, fieldWidth = 0;
    // Since the last wait: a message shown (told even when its words stand already), a hint given,
    // what the player asked; and whether the panel's words were told already in this turn.
    bool messageShown = false;
    HintNews hint;
    SpokenRequest request = SpokenRequest::none;
    bool panelToldThisTurn = false;
};

// The screen of `now` in words. `before` holds the facts of the last wait at the same place (the
// board, a question, or the side screens and the setup screen; a question's board is the board's as it
// was before the question); nullptr when there was none, and then only what `now` shows is told.
platform::SpokenScreen describeScreen(const ScreenFacts* before, const ScreenFacts& now);

// Pieces, for the description and its tests.
// A row of the page (1..25) from `column` for `width` cells, as text: letters and signs kept, the
// frames and blocks as blanks, runs of blanks as one, trimmed.
std::string pageWords(const ScreenFacts& facts, int row, int column = 1, int width = platform::kScreenColumns);
// Phrases: "1, 2 and 3"; "Dice 6, 6, 5, 2, 1."; "2 throws left."; "Selected: dice 1 and 2.".
std::string listed(const std::vector<std::string>& items);
std::string diceWords(const ScreenFacts& facts);
std::string throwsLeftWords(int rollsLeft);
std::string selectionWords(const ScreenFacts& facts);
bool dieSelected(const ScreenFacts& facts, int die);
// The message panel's three lines joined, as words.
std::string panelWords(const ScreenFacts& facts);
// The answer to a request, and the hint, in words.
std::string requestWords(const ScreenFacts& facts);
std::string hintWords(const ScreenFacts& facts);
// The card's table: the headings, then a row for each line of the card (boxes, sums and totals).
std::vector<std::vector<platform::SpokenCell>> cardTable(const ScreenFacts& facts);
// The table's row of a box (the headings are row 0).
int cardTableRow(const CardBox& box);
// "Full House, column 2, empty" or "Ones, column 1, 3": what a reader says of a box alone; an empty
// box after a throw of this turn adds what the dice would score there.
std::string boxWords(const ScreenFacts& facts, const CardBox& box);
// The grand total as the screen shows it ("1,605").
std::string grandTotalWords(const ScreenFacts& facts);
// The dice as toggle buttons, then ROLL, SCORES, the sound switch, QUIT, YES, NO, OOPS and HELP.
std::vector<platform::SpokenControl> boardControls(const ScreenFacts& facts);
