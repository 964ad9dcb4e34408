// The keys in words, from the key table (board/key_table.h): each key's name, a control's keys named
// together, and the board's key line. Pure.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/key_table.h"

// The name of one keystroke as the game's texts write it: "R", "Space", "Backspace", "Enter", "Esc",
// "F1", "Up", "PgUp".
std::string keyName(std::string_view keystroke);

// The name a screen reader says (and aria-keyshortcuts takes): as keyName, "Plus" and "Minus" for + and -.
std::string spokenKeyName(std::string_view keystroke);

// Names in a row: "A, B, C", or with `last` between the last two as "A, B or C".
std::string namesTogether(const std::vector<std::string>& names, std::string_view last, std::string_view between = ", ");

// The keys named together, as "R, Space", or with `last` between the last two as "O, ! or Backspace";
// digits in a row are written "1-5", and the four arrows "arrow keys".
std::string keysNamed(const std::vector<std::string_view>& keys, std::string_view last = ", ");

// A control's keys and what they do: "R, Space ROLL", "D the dice sound".
std::string keysAndWords(const KeyControl& control);

// The board's bottom line, 80 columns: the keys a player needs first, " 1-5 dice  R roll  ...".
std::string boardKeyLine();

// The controls of `place` as lines of text within 80 columns, the first after `title`, the others
// under it: short ones in columns, a long one on lines of its own (for --help).
std::string keysUsage(std::string_view title, KeyPlace place);
