// UTF-8, decoded and encoded the one way every part of the program (and its tools) uses.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace utf8 {

constexpr char32_t kMalformed = 0xFFFFFFFF;   // not UTF-8: a stray byte, an overlong or a surrogate
constexpr char32_t kIncomplete = 0xFFFFFFFE;  // the text ends inside a sequence that may go on

// The point at `at` in `text`, `at` moved past it. kMalformed moves `at` past the lead byte and
// the continuation bytes read before the fault; kIncomplete leaves `at` where it was.
char32_t decode(std::string_view text, size_t& at);

// Appends the encoding of a point (U+0000..U+10FFFF).
void append(std::string& out, char32_t point);

}  // namespace utf8
