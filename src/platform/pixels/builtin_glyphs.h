// The 8x16 glyphs of code page 437 built into the program: converted at build time from Debian's
// console fonts (tools/glyphs), so that no font file is needed at run time.
#pragma once

#include <cstdint>

#include "platform/pixels/console_font.h"

namespace pixels {

// Rows of each code's glyph, bit 7 leftmost; code 0 and the blanks are empty. Defined in the
// generated builtin_glyphs.cpp, which carries the fonts' copyright notice.
extern const uint8_t kBuiltInGlyphRows[256][kGlyphHeight];

}  // namespace pixels
