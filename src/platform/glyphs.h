// The glyph table of video memory: code page 437. The display draws each byte with its glyph,
// and keyboard input typed as Unicode comes back to a byte through it.
#pragma once

extern const char32_t kCp437ToUnicode[256];

// The code of a glyph, or -1 when code page 437 has none; control points are not glyphs.
int unicodeToCp437(char32_t point);
