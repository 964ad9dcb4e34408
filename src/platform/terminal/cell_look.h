// How a cell of video memory looks on the terminal: its glyph and colours, with blinking and the pointer.
#pragma once

#include <cstdint>
#include <string>

#include "platform/video_memory.h"

namespace terminal {

constexpr int kCells = platform::kScreenCells;

struct CellLook {
    char32_t glyph = U' ';
    uint8_t foreground = 7;  // 0..15
    uint8_t background = 0;  // 0..7
    bool operator==(const CellLook&) const = default;
};

struct Frame {
    CellLook cells[kCells];
};

// The glyph of a character code: its code page 437 symbol; 0, 32 and 255 are blank.
char32_t glyphOf(uint8_t code);

// A cell as shown; `blinkHidden` is the half of the blink cycle in which blinking glyphs vanish.
CellLook cellLook(uint8_t code, uint8_t attribute, bool blinkHidden);

// The 80x25 cells of video memory as shown; the pointer, when at a cell (1-based, 0 for none),
// inverts that cell's colours as a text-mode mouse driver does.
void composeFrame(const uint8_t* video, bool blinkHidden, int pointerColumn, int pointerRow, Frame& frame);
bool hasBlinkingCells(const uint8_t* video);

// Blinking at the text-mode rate: 16 frames of 70 Hz shown, 16 hidden.
constexpr double kBlinkPhaseSeconds = 16.0 / 70.086;
bool blinkHiddenAt(double seconds);
double nextBlinkChange(double seconds);

}  // namespace terminal
