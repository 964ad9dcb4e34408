// How glyphs go to a terminal: UTF-8, or a single-byte set (Latin-1, ASCII) with the terminal's own
// line-drawing set for the box glyphs it lacks and a plain fallback for the rest.
#pragma once

#include <array>
#include <string>

namespace terminal {

enum class Charset { utf8, latin1, ascii };

struct GlyphEncoding {
    Charset charset = Charset::utf8;
    std::string graphicsOn, graphicsOff;  // the terminal's switches to its line-drawing set; empty: none
    std::array<char, 128> lineDrawing{};  // the terminal's byte for each line-drawing letter; 0: none
};

// The encoding for `charset` with the line-drawing set a terminal describes (terminfo's acsc, smacs
// and rmacs; any may be null).
GlyphEncoding encodingFor(Charset charset, const char* acsc, const char* graphicsOn, const char* graphicsOff);

// The charset a locale's codeset names (nl_langinfo(CODESET)).
Charset charsetOfCodeset(const char* codeset);
// What the terminal decodes: `advance` is how many cells a two-byte UTF-8 character moved its cursor
// (-1 when it did not answer); without an answer the locale's codeset decides.
Charset charsetOfProbe(int advance, const char* codeset);

// Appends `glyph` as the terminal shows it; `inGraphics` is whether its line-drawing set is on.
void appendGlyph(std::string& out, char32_t glyph, const GlyphEncoding& encoding, bool& inGraphics);
// Switches the line-drawing set off when it is on.
void leaveGraphics(std::string& out, const GlyphEncoding& encoding, bool& inGraphics);

}  // namespace terminal
