// Game texts written in UTF-8 turned into code page 437 bytes (the glyphs: platform/glyphs.h).
#pragma once

#include <string>
#include <string_view>

#include "platform/glyphs.h"

// The CP437 bytes of a text written in UTF-8 ("┌────" becomes 218 196 196 196 196). Points below
// 32 pass through as bytes, so "\x0e DICE" keeps its note glyph code.
std::string cp437(std::string_view utf8);
