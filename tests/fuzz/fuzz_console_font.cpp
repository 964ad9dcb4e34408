// Fuzz target: the PSF console font reader (a font named by VOR_FONT, and the build's own) and the
// CP437 glyph set made from what it read.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/pixels/console_font.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> bytes(data, data + size);
    pixels::ConsoleFont font;
    std::string error;
    if (!pixels::parseConsoleFont(bytes, font, error)) {
        if (error.empty()) std::abort();  // every refusal gives its reason
        return 0;
    }
    // Every point maps to a glyph the table holds, whole.
    size_t glyphs = font.rows.size() / pixels::kGlyphHeight;
    if (font.rows.size() % pixels::kGlyphHeight != 0) std::abort();
    for (const auto& [point, glyph] : font.glyphOfPoint)
        if (glyph < 0 || static_cast<size_t>(glyph) >= glyphs) std::abort();
    pixels::Cp437Glyphs set = pixels::buildCp437Glyphs({font});
    if (set.missing.size() > 255) std::abort();
    return 0;
}
