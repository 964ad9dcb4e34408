// The page the display shows: the game's video memory, 80x25 cells of a character byte (a code
// page 437 glyph, platform/glyphs.h) and an attribute byte (blink*128 + background*16 + foreground).
#pragma once

#include <cstdint>

namespace platform {

constexpr int kScreenRows = 25;
constexpr int kScreenColumns = 80;
constexpr int kVisibleBytes = kScreenRows * kScreenColumns * 2;  // 4000
constexpr int kVideoBytes = 16384;                                // the visible page first

// Video memory, cell (r, c) at ((r-1)*80 + (c-1))*2. The game provides it; the display reads it
// on the game thread, inside waitForInput and endProcess.
const uint8_t* videoMemory();

}  // namespace platform
