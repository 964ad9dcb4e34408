// Game texts written in UTF-8 turned into code page 437 bytes.
#include "screen/cp437.h"

namespace {

char32_t nextCodePoint(std::string_view utf8, size_t& at) {
    unsigned char lead = static_cast<unsigned char>(utf8[at++]);
    int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t point = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int i = 0; i < extra && at < utf8.size(); ++i) point = (point << 6) | (utf8[at++] & 0x3F);
    return point;
}

}  // namespace

std::string cp437(std::string_view utf8) {
    std::string bytes;
    for (size_t at = 0; at < utf8.size();) {
        char32_t point = nextCodePoint(utf8, at);
        int code = point < 0x20 ? static_cast<int>(point) : unicodeToCp437(point);
        bytes.push_back(static_cast<char>(code < 0 ? '?' : code));
    }
    return bytes;
}
