// The key table: what each key stands for where the game waits (the board, a question, the help
// pages, the masters screen), and where the arrow keys take the pointer over the score card.
// One table for every front end: the backends deliver keystrokes (platform/keystrokes.h), the game
// maps them here. Pure: nothing here reads or changes the game.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

// Where the game waits for a click, as the keys see it.
enum class KeyPlace { board, question, help, masters, replay };

enum class Arrow { up, down, left, right };

// The player's settings that a key of the board turns on and off (board/setting_keys.h).
enum class SettingKey { preview, quickDice };

// What the keys of the screen reader ask it to say: where the turn stands, the empty boxes of a column,
// the upper sums against 63.
enum class AskKey { turn, emptyBoxes, upperSums };

struct KeyAction {
    // replay: the board's key that replays the last finished game; jump: in a replay, to its first
    // (Arrow::left) or last (Arrow::right) decision; askReader: a key of the screen reader's own.
    enum Kind { none, click, clickUnderPointer, arrow, turnSetting, hint, replay, jump, askReader };
    Kind kind = none;
    int row = 0;     // click: the cell that the key clicks
    int column = 0;
    Arrow direction = Arrow::up;  // arrow: which one
    SettingKey setting = SettingKey::preview;  // turnSetting: which one
    AskKey ask = AskKey::turn;                 // askReader: what
    bool operator==(const KeyAction&) const = default;
};

// What `keystroke` does at `place`; letters count in either case. Keys of no meaning there: none.
KeyAction keyAction(KeyPlace place, std::string_view keystroke);

// What keys do, in words, for every text that names them: the board's key line, a screen reader's
// names of the dice and buttons, --help, and the help page and the manual (held to them by tests).
struct KeyWords {
    std::string_view name;   // the element the keys click, or what they do: "ROLL", "Dice sound", "hint"
    std::string_view about;  // what they do, when the name does not say it: "the dice sound"; "": the name
    std::string_view line;   // the words of the board's key line, its keys with them ("R roll"); "": none
};
// The keys of one place that share their words: one control, its keys in the table's order.
struct KeyControl {
    std::vector<std::string_view> keys;  // keystrokes (platform/keystrokes.h), letters upper case
    KeyAction action;                    // the first key's
    const KeyWords* words = nullptr;
};
// The controls of `place` in the table's order (the masters screen's any key is none of them).
std::vector<KeyControl> keyControls(KeyPlace place);

// A box of the score card: row 1..14 (Ones .. Chance), column 1..3; row 0 is no box.
struct CardBox {
    int row = 0;
    int column = 0;
    bool operator==(const CardBox&) const = default;
};

// The box whose two cells hold (row, column), or no box. A box's first cell is at
// (boxScreenRow(box.row), boxScreenColumn(box.column)) (board/layout.h).
CardBox boxAtCell(int row, int column);

// Where an arrow takes the pointer from the box `from`: one box on, wrapping at the edges of the card
// (Up from Ones to Chance, Right from column 3 to column 1). From no box it goes to the first empty box
// by columns (column 1 from Ones to Chance, then column 2, then column 3), or to Ones of column 1 when
// every box is filled.
CardBox boxAfterArrow(const CardBox& from, Arrow arrow, const std::function<bool(const CardBox&)>& isEmpty);
