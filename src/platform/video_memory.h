// The page the display shows: the game's video memory, 80x25 cells of a character byte (a code
// page 437 glyph, platform/glyphs.h) and an attribute byte (blink*128 + background*16 + foreground).
#pragma once

#include <cstdint>

namespace platform {

constexpr int kScreenRows = 25;
constexpr int kScreenColumns = 80;
constexpr int kScreenCells = kScreenRows * kScreenColumns;       // 2000
constexpr int kVisibleBytes = kScreenCells * 2;                   // 4000
constexpr int kVideoBytes = 16384;                                // the visible page first

// The pointer's space, as a text-mode mouse driver counts it: 8x8 pixels for each cell.
constexpr int kPointerCellPixels = 8;
constexpr int kPointerWidth = kScreenColumns * kPointerCellPixels;  // 640
constexpr int kPointerHeight = kScreenRows * kPointerCellPixels;    // 200

// The picture of the page that a window or a browser shows: a glyph of 8x16 pixels in each cell.
constexpr int kGlyphWidth = 8, kGlyphHeight = 16;
constexpr int kPictureWidth = kScreenColumns * kGlyphWidth;   // 640
constexpr int kPictureHeight = kScreenRows * kGlyphHeight;    // 400

// Where cell (row 1..25, column 1..80) starts in video memory: its character, then its attribute.
constexpr int cellOffset(int row, int column) { return ((row - 1) * kScreenColumns + column - 1) * 2; }

// Video memory, cell (r, c) at cellOffset(r, c). The game provides it; the display reads it on the
// game thread, inside waitForInput and endProcess.
const uint8_t* videoMemory();

}  // namespace platform
