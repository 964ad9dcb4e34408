// The screen-reader setting's cursor: shown, and left on the cell where speech should start once the
// changed cells are drawn (hidden while they are, so that it never wanders over the screen).
#pragma once

#include <string>

#include "platform/terminal/screen_diff.h"

namespace terminal {

// The bytes of a refresh: `changes` (renderChanges' bytes), then the cursor at the page's cell
// (row, column) and shown; `shown` is brought up to date. Nothing when nothing changed and the
// cursor is already shown there.
std::string withSpeechCursor(ShownScreen& shown, const std::string& changes, int row, int column);

}  // namespace terminal
