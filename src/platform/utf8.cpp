// UTF-8: sequences of one to four bytes, shortest forms only, no surrogates, up to U+10FFFF.
#include "platform/utf8.h"

namespace utf8 {
namespace {

// Continuation bytes after a lead byte, or -1 for a byte that leads no sequence.
int continuations(unsigned char lead) {
    if (lead < 0x80) return 0;
    if (lead >= 0xC2 && lead < 0xE0) return 1;
    if (lead >= 0xE0 && lead < 0xF0) return 2;
    if (lead >= 0xF0 && lead < 0xF5) return 3;
    return -1;
}

// The allowed range of the byte after a lead byte: narrower than 80..BF where a wider one would
// give an overlong form, a surrogate or a point past U+10FFFF.
bool secondByteFits(unsigned char lead, unsigned char second) {
    switch (lead) {
        case 0xE0: return second >= 0xA0 && second <= 0xBF;
        case 0xED: return second >= 0x80 && second <= 0x9F;
        case 0xF0: return second >= 0x90 && second <= 0xBF;
        case 0xF4: return second >= 0x80 && second <= 0x8F;
        default: return (second & 0xC0) == 0x80;
    }
}

}  // namespace

char32_t decode(std::string_view text, size_t& at) {
    auto lead = static_cast<unsigned char>(text[at]);
    int extra = continuations(lead);
    if (extra < 0) {
        ++at;
        return kMalformed;
    }
    char32_t point = extra == 0 ? lead : lead & (0x3F >> extra);
    size_t next = at + 1;
    for (int i = 0; i < extra; ++i, ++next) {
        if (next >= text.size()) return kIncomplete;
        auto byte = static_cast<unsigned char>(text[next]);
        if (i == 0 ? !secondByteFits(lead, byte) : (byte & 0xC0) != 0x80) {
            at = next;
            return kMalformed;
        }
        point = point << 6 | (byte & 0x3F);
    }
    at = next;
    return point;
}

void append(std::string& out, char32_t point) {
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | point >> 6);
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0 | point >> 12);
        out += static_cast<char>(0x80 | (point >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | point >> 18);
        out += static_cast<char>(0x80 | (point >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (point >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

}  // namespace utf8
