// Cells the display draws over the game's picture and never stores in video memory: the box
// preview, the one-line notice of a setting turned on or off, and the terminal's plain-words line
// for a screen reader. The game's reading of its own
// screen (readChar, readAttr, the saved board) sees video memory alone. Game thread only.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

struct OverlayCell {
    int row = 0;     // 1..25
    int column = 0;  // 1..80
    uint8_t character = 0;  // code page 437
    uint8_t attribute = 0;
    bool operator==(const OverlayCell&) const = default;
};

// Drawn in this order, the later over the earlier.
enum class OverlayLayer { preview, notice, speech };
constexpr int kOverlayLayers = 3;

// Replaces the layer's cells (none: the layer is gone); cells outside the screen are left out.
void overlaySet(OverlayLayer layer, std::vector<OverlayCell> cells);
const std::vector<OverlayCell>& overlayCells(OverlayLayer layer);

// What the display shows: the visible page of video memory with every layer's cells over it.
const uint8_t* shownPicture();

// The program's reset: every layer gone.
void resetOverlay();

}  // namespace platform
