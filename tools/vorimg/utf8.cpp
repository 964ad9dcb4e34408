// UTF-8 decoding and encoding, and the byte <-> glyph table of screen sources.
#include "utf8.h"

#include "screen/cp437.h"

namespace {

// Converts between UTF-8 and code points, and between byte values and glyphs through
// kCp437ToUnicode, with a visible mark in place of code 0. No state is kept between calls: the
// reading position is the caller's `at`.
constexpr char32_t kNullMark = 0x2400;  // the symbol for null: byte 0 stays apart from the blank

// C0 and C1 could only start overlong forms, and F5 upward would pass U+10FFFF.
int continuationCount(unsigned char lead) {
    if (lead < 0x80) return 0;
    if (lead >= 0xC2 && lead < 0xE0) return 1;
    if (lead >= 0xE0 && lead < 0xF0) return 2;
    if (lead >= 0xF0 && lead < 0xF5) return 3;
    return -1;
}

}  // namespace

// Needs at < text.size(). A byte that fails the continuation test is not consumed, so the next
// call starts on it.
long nextCodePoint(std::string_view text, size_t& at) {
    auto lead = static_cast<unsigned char>(text[at++]);
    int extra = continuationCount(lead);
    if (extra < 0) return -1;
    // The mask keeps the lead's payload: 0x1F, 0x0F or 0x07 for 1, 2 or 3 further bytes. E2 90 80
    // goes 2, 0x90, 0x2400.
    long point = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) return -1;
        point = (point << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
    }
    return point;
}

void appendUtf8(std::string& out, char32_t point) {
    if (point < 0x80) {
        out.push_back(static_cast<char>(point));
    } else if (point < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (point >> 6)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else if (point < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (point >> 12)));
        out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (point >> 18)));
        out.push_back(static_cast<char>(0x80 | ((point >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    }
}

char32_t glyphOfByte(unsigned char code) {
    return code == 0 ? kNullMark : kCp437ToUnicode[code];
}

// Searches upward from 1, so the lowest code wins if a glyph occurs twice.
int byteOfGlyph(char32_t glyph) {
    if (glyph == kNullMark) return 0;
    if (glyph == 0) return -1;
    for (int code = 1; code < 256; ++code) {
        if (kCp437ToUnicode[code] == glyph) return code;
    }
    return -1;
}
