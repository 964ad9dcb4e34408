// The window's glyph set: built in, or read from the font file the player chose.
#include "platform/pixels/window_glyphs.h"

#include <cstring>
#include <vector>

#include "platform/pixels/builtin_glyphs.h"

namespace pixels {

bool windowGlyphs(const char* fontPath, Cp437Glyphs& glyphs, std::string& warning, std::string& error) {
    glyphs = Cp437Glyphs();
    warning.clear();
    if (!fontPath || !*fontPath) {
        std::memcpy(glyphs.rows, kBuiltInGlyphRows, sizeof glyphs.rows);
        return true;
    }
    std::vector<ConsoleFont> fonts(1);
    std::string why;
    if (!loadConsoleFont(fontPath, fonts[0], why)) {
        error = "cannot use the font " + why + " (VOR_FONT names an 8x16 PSF console font with a Unicode table, " +
                "plain or gzip-compressed; without it the window draws with its own glyphs).";
        return false;
    }
    glyphs = buildCp437Glyphs(fonts);
    for (int code : glyphs.missing) std::memcpy(glyphs.rows[code], kBuiltInGlyphRows[code], kGlyphHeight);
    if (!glyphs.missing.empty())
        warning = std::string(fontPath) + " has no glyph for " + std::to_string(glyphs.missing.size()) +
                  " codes of code page 437; they are drawn with the built-in glyphs.";
    return true;
}

}  // namespace pixels
