// The board in words for a screen reader: from what the game holds and what its screen shows, the
// news of each change (a throw, a scoring, a message, a question, the end), the card as a table,
// the dice and buttons with their keys, and a side screen's text. Pure: it reads only its facts.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "board/key_table.h"
#include "core/game_state.h"
#include "platform/spoken_screen.h"
#include "platform/video_memory.h"

// Where the game waits, as a reader sees it.
enum class SpokenPlace { setup, board, question, help, masters };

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
};

// The screen of `now` in words. `before` holds the facts of the last wait at the same place (the
// board, a question, or the side screens and the setup screen; a question's board is the board's as it
// was before the question); nullptr when there was none, and then only what `now` shows is told.
platform::SpokenScreen describeScreen(const ScreenFacts* before, const ScreenFacts& now);

// Pieces, for the description and its tests.
// A row of the page (1..25) from `column` for `width` cells, as text: letters and signs kept, the
// frames and blocks as blanks, runs of blanks as one, trimmed.
std::string pageWords(const ScreenFacts& facts, int row, int column = 1, int width = platform::kScreenColumns);
// The card's table: the headings, then a row for each line of the card (boxes, sums and totals).
std::vector<std::vector<platform::SpokenCell>> cardTable(const ScreenFacts& facts);
// The table's row of a box (the headings are row 0).
int cardTableRow(const CardBox& box);
// "Full House, column 2, empty" or "Ones, column 1, 3": what a reader says of a box alone; with the
// preview on, an empty box after a throw of this turn adds what the dice would score there.
std::string boxWords(const ScreenFacts& facts, const CardBox& box);
// The dice as toggle buttons, then ROLL, SCORES, the sound switch, QUIT, YES, NO, OOPS and HELP.
std::vector<platform::SpokenControl> boardControls(const ScreenFacts& facts);
