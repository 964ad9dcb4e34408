// The screen-reader setting's refresh: the picture's changes kept out of a screen reader's speech
// (unspoken_picture.h), the plain-words line after them, and the cursor shown and left on the cell
// where speech should start once the changed cells are drawn (hidden while they are, so that it never
// wanders over the screen).
#pragma once

#include <string>
#include <vector>

#include "platform/terminal/screen_diff.h"

namespace terminal {

// Around the writes of a refresh (each renderChanges' bytes): the cursor hidden before the first,
// then at the page's cell (row, column) and shown after the last; `shown` is brought up to date.
// Nothing when nothing was drawn and the cursor is already shown there.
void withSpeechCursor(ShownScreen& shown, std::vector<std::string>& writes, int row, int column);

// The writes that show `frame` with the setting: the picture above `wordsRow` (the plain-words line's
// first row; its marks made already) in pieces written one by one, then the line's rows; with a
// cursor cell (row > 0), withSpeechCursor around them.
std::vector<std::string> speechRefresh(ShownScreen& shown, Frame& frame, ColourMode mode, int wordsRow, int row,
                                       int column);

}  // namespace terminal
