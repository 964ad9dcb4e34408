// The screen-reader setting's picture, kept out of the speech of a reader that speaks a terminal's
// new text (Orca in a VTE terminal): that reader leaves unsaid new text that runs on into a line
// starting with "~", as an editor's empty lines do. Pure.
#pragma once

#include <vector>

#include "platform/terminal/screen_diff.h"

namespace terminal {

// Each row of `frame` above `wordsRow` (the plain-words line's first) whose first cell is blank
// holds an unseen "~" there (in the cell's background colour); a blank cell turned over before (by
// unspokenPieces) stays so. Nothing changes what is seen.
void markPicture(const ShownScreen& shown, Frame& frame, int wordsRow);

struct RowSpan {
    int first = 0;
    int last = 0;
    bool operator==(const RowSpan&) const = default;
};

// The rows above `wordsRow` whose cells differ from `shown`, as pieces of a few rows to be written
// one by one (a terminal takes in a large write in parts, each new text of its own), in order. In a
// piece whose new text would not run on into a marked row (a change within one row), an unseen blank
// cell of the nearest marked row is turned over in `frame`, and the piece takes in that row, so that
// its new text does. The picture's changes (a throw's frames, the panel, the totals, a box) then go
// unsaid, and the words, written alone and starting their own line, are said.
std::vector<RowSpan> unspokenPieces(const ShownScreen& shown, Frame& frame, int wordsRow);

// Whether any cell's text above `wordsRow` differs from `shown` (colours alone are no new text).
bool pictureTextChanged(const ShownScreen& shown, const Frame& frame, int wordsRow);

}  // namespace terminal
