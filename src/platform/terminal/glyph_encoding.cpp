// How glyphs go to a terminal: UTF-8, or a single-byte set (Latin-1, ASCII) with the terminal's own
// line-drawing set for the box glyphs it lacks and a plain fallback for the rest.
#include "platform/terminal/glyph_encoding.h"

#include <cstring>

#include "platform/utf8.h"

namespace terminal {
namespace {

// A glyph that a single-byte terminal lacks: its letter in the line-drawing set (0 none) and the
// plain character that stands for it otherwise.
struct Stand {
    char32_t glyph;
    char graphics;
    char plain;
};
constexpr Stand kStands[] = {
    {U'─', 'q', '-'}, {U'═', 'q', '='}, {U'│', 'x', '|'}, {U'║', 'x', '|'},
    {U'┌', 'l', '+'}, {U'╔', 'l', '+'}, {U'╓', 'l', '+'}, {U'╒', 'l', '+'},
    {U'┐', 'k', '+'}, {U'╗', 'k', '+'}, {U'╖', 'k', '+'}, {U'╕', 'k', '+'},
    {U'└', 'm', '+'}, {U'╚', 'm', '+'}, {U'╙', 'm', '+'}, {U'╘', 'm', '+'},
    {U'┘', 'j', '+'}, {U'╝', 'j', '+'}, {U'╜', 'j', '+'}, {U'╛', 'j', '+'},
    {U'├', 't', '+'}, {U'╠', 't', '+'}, {U'╞', 't', '+'}, {U'╟', 't', '+'},
    {U'┤', 'u', '+'}, {U'╣', 'u', '+'}, {U'╡', 'u', '+'}, {U'╢', 'u', '+'},
    {U'┬', 'w', '+'}, {U'╦', 'w', '+'}, {U'╤', 'w', '+'}, {U'╥', 'w', '+'},
    {U'┴', 'v', '+'}, {U'╩', 'v', '+'}, {U'╧', 'v', '+'}, {U'╨', 'v', '+'},
    {U'┼', 'n', '+'}, {U'╬', 'n', '+'}, {U'╪', 'n', '+'}, {U'╫', 'n', '+'},
    {U'░', 'a', '#'}, {U'▒', 'a', '#'}, {U'▓', 'a', '#'}, {U'█', '0', '#'},
    {U'▀', 0, '#'},   {U'▄', 0, '#'},   {U'▌', 0, '#'},   {U'▐', 0, '#'},
    {U'■', 0, '#'},   {U'♪', 0, '*'},   {U'♫', 0, '*'},   {U'·', '~', '.'},
    {U'∙', '~', '.'}, {U'°', 'f', 'o'}, {U'±', 'g', '+'}, {U'≤', 'y', '<'},
    {U'≥', 'z', '>'}, {U'π', '{', 'n'}, {U'£', '}', 'L'}, {U'►', '+', '>'},
    {U'◄', ',', '<'}, {U'▲', '-', '^'}, {U'▼', '.', 'v'},
};

const Stand* standFor(char32_t glyph) {
    for (const Stand& stand : kStands) {
        if (stand.glyph == glyph) return &stand;
    }
    return nullptr;
}

bool startsWith(const char* text, const char* start) { return std::strncmp(text, start, std::strlen(start)) == 0; }

}  // namespace

GlyphEncoding encodingFor(Charset charset, const char* acsc, const char* graphicsOn, const char* graphicsOff) {
    GlyphEncoding encoding;
    encoding.charset = charset;
    if (!acsc || !graphicsOn || !graphicsOff || !*graphicsOn || !*graphicsOff) return encoding;
    encoding.graphicsOn = graphicsOn;
    encoding.graphicsOff = graphicsOff;
    for (size_t at = 0; acsc[at] && acsc[at + 1]; at += 2) {
        unsigned char letter = static_cast<unsigned char>(acsc[at]);
        if (letter < 128) encoding.lineDrawing[letter] = acsc[at + 1];
    }
    return encoding;
}

Charset charsetOfCodeset(const char* codeset) {
    if (!codeset) return Charset::ascii;
    if (startsWith(codeset, "UTF-8") || startsWith(codeset, "utf8") || startsWith(codeset, "UTF8")) return Charset::utf8;
    if (startsWith(codeset, "ISO-8859-1") || startsWith(codeset, "ISO8859-1") || startsWith(codeset, "ISO-8859-15")) {
        return Charset::latin1;
    }
    return Charset::ascii;
}

// A terminal that moved two cells for one character decodes bytes one by one, whatever the locale
// says: when the locale claims UTF-8, only ASCII is sure.
Charset charsetOfProbe(int advance, const char* codeset) {
    Charset locale = charsetOfCodeset(codeset);
    if (advance == 1) return Charset::utf8;
    if (advance < 0) return locale;
    return locale == Charset::utf8 ? Charset::ascii : locale;
}

void leaveGraphics(std::string& out, const GlyphEncoding& encoding, bool& inGraphics) {
    if (!inGraphics) return;
    out += encoding.graphicsOff;
    inGraphics = false;
}

void appendGlyph(std::string& out, char32_t glyph, const GlyphEncoding& encoding, bool& inGraphics) {
    if (encoding.charset == Charset::utf8) {
        utf8::append(out, glyph);
        return;
    }
    char32_t highest = encoding.charset == Charset::latin1 ? 0xFF : 0x7F;
    if (glyph < 0x7F || (glyph >= 0xA0 && glyph <= highest)) {
        leaveGraphics(out, encoding, inGraphics);
        out += static_cast<char>(glyph);
        return;
    }
    const Stand* stand = standFor(glyph);
    char drawn = stand && stand->graphics ? encoding.lineDrawing[static_cast<unsigned char>(stand->graphics)] : 0;
    if (drawn) {
        if (!inGraphics) out += encoding.graphicsOn;
        inGraphics = true;
        out += drawn;
        return;
    }
    leaveGraphics(out, encoding, inGraphics);
    out += stand ? stand->plain : '?';
}

}  // namespace terminal
