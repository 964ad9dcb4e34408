// Code page 437: the glyph of each byte, and game texts written in UTF-8 turned into CP437 bytes.
#pragma once

#include <string>
#include <string_view>

extern const char32_t kCp437ToUnicode[256];

// The code of a glyph, or -1 when code page 437 has none; control points are not glyphs.
int unicodeToCp437(char32_t point);

// The CP437 bytes of a text written in UTF-8 ("┌────" becomes 218 196 196 196 196). Points below
// 32 pass through as bytes, so "\x0e DICE" keeps its note glyph code.
std::string cp437(std::string_view utf8);
