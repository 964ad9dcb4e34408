// The code page 437 glyphs of screen sources: one glyph per byte value.
#pragma once

// The glyph that stands for a byte in a source: the code page 437 picture, with a visible
// mark for byte 0 so that it never reads as a blank (32).
char32_t glyphOfByte(unsigned char code);
// The byte a glyph stands for, or -1 when no byte has that glyph.
int byteOfGlyph(char32_t glyph);
