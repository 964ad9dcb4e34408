// The 8x16 glyphs of code page 437 from PSF console fonts (PSF 1 or 2 with a Unicode table).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/video_memory.h"

namespace pixels {

constexpr int kGlyphWidth = platform::kGlyphWidth;
constexpr int kGlyphHeight = platform::kGlyphHeight;

// One loaded font: its glyph rows (one byte per row, bit 7 leftmost) and which glyph shows a point.
struct ConsoleFont {
    std::vector<uint8_t> rows;              // glyphCount * 16 bytes
    std::map<char32_t, int> glyphOfPoint;   // from the font's Unicode table
};

// Parses the bytes of a PSF font. False with a reason in `error`.
bool parseConsoleFont(const std::vector<uint8_t>& file, ConsoleFont& font, std::string& error);
// Reads the file at `path`, plain or gzip-compressed, and parses it; the reason names the file.
bool loadConsoleFont(const std::string& path, ConsoleFont& font, std::string& error);
// Fonts larger than this, unpacked, are refused (the console fonts are a few kilobytes).
constexpr size_t kMaxFontBytes = 1 << 22;

// The 256 glyphs of code page 437, 16 rows each.
struct Cp437Glyphs {
    uint8_t rows[256][kGlyphHeight] = {};
    std::vector<int> missing;  // codes that no font had a glyph for (shown blank)
};

// Each code's glyph from the first font that shows its point (or a look-alike); code 0 and the
// blanks stay empty.
Cp437Glyphs buildCp437Glyphs(const std::vector<ConsoleFont>& fonts);


}  // namespace pixels
