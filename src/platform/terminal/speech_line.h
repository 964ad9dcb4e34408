// The screen-reader setting's plain-words line: what the game tells, as plain text over the foot of
// the picture (the overlay, never video memory), wrapped at words onto as many of the last rows as
// it needs. The cursor is left after its words, so that a screen reader that speaks new text, or the
// cursor's line, says it once. Pure.
#pragma once

#include <string>
#include <vector>

#include "platform/overlay.h"

namespace terminal {

constexpr int kSpeechLineRows = 5;  // at most; words beyond them are left out

// The cells of `words` (UTF-8), white on black, ending on the last row, over at least `rows` rows
// (blank ones above the words); none for no words. Each row is filled to the screen's width, so that
// it covers the picture under it wholly.
std::vector<platform::OverlayCell> speechLine(const std::string& words, int rows = 1);

}  // namespace terminal
