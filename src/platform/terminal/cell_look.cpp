// How a cell of video memory looks on the terminal: its glyph and colours, with blinking and the pointer.
#include "platform/terminal/cell_look.h"

#include <cmath>

#include "platform/glyphs.h"

namespace terminal {
namespace {

// The colour bits that a text-mode mouse driver flips under its pointer (foreground and background,
// keeping brightness and blink).
constexpr uint8_t kPointerMask = 0x77;

}  // namespace

char32_t glyphOf(uint8_t code) {
    if (code == 0 || code == 32 || code == 255) return U' ';
    return kCp437ToUnicode[code];
}

CellLook cellLook(uint8_t code, uint8_t attribute, bool blinkHidden) {
    CellLook look;
    look.glyph = glyphOf(code);
    look.background = (attribute >> 4) & 7;
    look.foreground = attribute & 15;
    if ((attribute & 128) && blinkHidden) look.foreground = look.background;
    return look;
}

void composeFrame(const uint8_t* video, bool blinkHidden, int pointerColumn, int pointerRow, Frame& frame) {
    for (int cell = 0; cell < kCells; ++cell) {
        frame.cells[cell] = cellLook(video[2 * cell], video[2 * cell + 1], blinkHidden);
    }
    if (pointerColumn < 1 || pointerColumn > platform::kScreenColumns || pointerRow < 1 || pointerRow > platform::kScreenRows) return;
    int cell = (pointerRow - 1) * platform::kScreenColumns + pointerColumn - 1;
    uint8_t inverted = video[2 * cell + 1] ^ kPointerMask;
    frame.cells[cell] = cellLook(video[2 * cell], inverted, blinkHidden);
}

bool hasBlinkingCells(const uint8_t* video) {
    for (int cell = 0; cell < kCells; ++cell) {
        if (video[2 * cell + 1] & 128) return true;
    }
    return false;
}

bool blinkHiddenAt(double seconds) {
    return static_cast<long long>(std::floor(seconds / kBlinkPhaseSeconds)) % 2 != 0;
}

double nextBlinkChange(double seconds) {
    return (std::floor(seconds / kBlinkPhaseSeconds) + 1.0) * kBlinkPhaseSeconds;
}

}  // namespace terminal
