// The byte <-> glyph table of screen sources.
#include "source_glyphs.h"

#include "platform/glyphs.h"

namespace {

constexpr char32_t kNullMark = 0x2400;  // the symbol for null: byte 0 stays apart from the blank

}  // namespace

char32_t glyphOfByte(unsigned char code) {
    return code == 0 ? kNullMark : kCp437ToUnicode[code];
}

int byteOfGlyph(char32_t glyph) {
    if (glyph == kNullMark) return 0;
    if (glyph == 0) return -1;
    for (int code = 1; code < 256; ++code) {
        if (kCp437ToUnicode[code] == glyph) return code;
    }
    return -1;
}
