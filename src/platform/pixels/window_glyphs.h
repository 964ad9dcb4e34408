// The glyphs a window draws with: the built-in ones, or those of a PSF font the player names.
#pragma once

#include <string>

#include "platform/pixels/console_font.h"

namespace pixels {

// The built-in glyphs when `fontPath` is null or empty; otherwise those of that font file, with the
// built-in glyph for each code it lacks (`warning` then says how many). False with the reason in
// `error` when the font cannot be used.
bool windowGlyphs(const char* fontPath, Cp437Glyphs& glyphs, std::string& warning, std::string& error);

}  // namespace pixels
