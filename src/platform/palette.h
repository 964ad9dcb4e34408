// The sixteen colours of an attribute byte by name, and the look of each in red, green and blue.
#pragma once

#include <cstdint>

namespace palette {

// Foregrounds 0..15; backgrounds 0..7 (an attribute's background is its high nibble without blink).
constexpr int black = 0, blue = 1, green = 2, cyan = 3, red = 4, magenta = 5, brown = 6, grey = 7;
constexpr int darkGrey = 8, lightBlue = 9, lightGreen = 10, lightCyan = 11, lightRed = 12,
              lightMagenta = 13, yellow = 14, white = 15;
// Added to a foreground: the glyph blinks.
constexpr int blink = 16;

// 0xRRGGBB of each colour as the text mode shows it (brown is the dark yellow with its green halved).
constexpr uint32_t kRgb[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

}  // namespace palette
