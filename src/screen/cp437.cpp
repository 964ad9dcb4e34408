// Game texts written in UTF-8 turned into code page 437 bytes.
#include "screen/cp437.h"

#include "platform/utf8.h"

std::string cp437(std::string_view text) {
    std::string bytes;
    for (size_t at = 0; at < text.size();) {
        char32_t point = utf8::decode(text, at);
        if (point == utf8::kIncomplete) {
            at = text.size();
            point = utf8::kMalformed;
        }
        int code = point < 0x20 ? static_cast<int>(point) : unicodeToCp437(point);
        bytes.push_back(static_cast<char>(code < 0 ? '?' : code));
    }
    return bytes;
}
