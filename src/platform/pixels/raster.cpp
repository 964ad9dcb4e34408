// Cells into pixels: glyph bits in the foreground colour, the rest in the background colour.
#include "platform/pixels/raster.h"

#include <algorithm>
#include <cmath>

namespace pixels {

bool blinkShownAt(double seconds) { return std::fmod(seconds, kBlinkPeriodSeconds) < kBlinkPeriodSeconds / 2; }

double secondsToBlinkChange(double seconds) {
    double half = kBlinkPeriodSeconds / 2;
    return half - std::fmod(seconds, half);
}

uint32_t cellLook(uint8_t character, uint8_t attribute, bool blinkShown, bool pointerHere) {
    // A text-mode pointer inverts the cell's colours and keeps brightness and blink.
    uint8_t shown = pointerHere ? attribute ^ 0x77 : attribute;
    bool hidden = (shown & 0x80) && !blinkShown;
    return character | shown << 8 | (hidden ? 1u << 16 : 0u);
}

namespace {

// One glyph row of a look: its 8 pixels into `out`.
void drawGlyphRow(const Cp437Glyphs& glyphs, uint32_t look, int glyphRow, uint32_t* out) {
    uint8_t attribute = (look >> 8) & 0xFF;
    uint32_t background = palette::kRgb[(attribute >> 4) & 7];
    uint32_t foreground = look & (1u << 16) ? background : palette::kRgb[attribute & 15];
    uint8_t bits = glyphs.rows[look & 0xFF][glyphRow];
    for (int x = 0; x < kGlyphWidth; ++x) out[x] = bits & (0x80 >> x) ? foreground : background;
}

// Stores each cell's look in `drawn`, calling `changed(cell, look)` for those that differ.
template <class Changed>
CellRect takeLooks(uint32_t* drawn, const uint8_t* video, bool blinkShown, int pointerCell, Changed changed) {
    CellRect rect{kCells, -1, 80, -1};
    for (int cell = 0; cell < kCells; ++cell) {
        uint32_t look = cellLook(video[2 * cell], video[2 * cell + 1], blinkShown, cell == pointerCell);
        if (look == drawn[cell]) continue;
        drawn[cell] = look;
        changed(cell, look);
        int row = cell / 80, column = cell % 80;
        rect.firstRow = std::min(rect.firstRow, row);
        rect.lastRow = std::max(rect.lastRow, row);
        rect.firstColumn = std::min(rect.firstColumn, column);
        rect.lastColumn = std::max(rect.lastColumn, column);
    }
    if (rect.lastRow < 0) return CellRect{};
    return rect;
}

}  // namespace

void drawCell(const Cp437Glyphs& glyphs, uint32_t look, int cell, uint32_t* pixels) {
    int row = cell / 80, column = cell % 80;
    uint32_t* line = pixels + row * kGlyphHeight * kPixelWidth + column * kGlyphWidth;
    for (int y = 0; y < kGlyphHeight; ++y, line += kPixelWidth) drawGlyphRow(glyphs, look, y, line);
}

void drawPictureRow(const Cp437Glyphs& glyphs, const uint32_t* looks, int y, uint32_t* line) {
    const uint32_t* rowLooks = looks + y / kGlyphHeight * 80;
    for (int column = 0; column < 80; ++column)
        drawGlyphRow(glyphs, rowLooks[column], y % kGlyphHeight, line + column * kGlyphWidth);
}

Raster::Raster() { std::fill(std::begin(drawn), std::end(drawn), 0xFFFFFFFFu); }

CellLooks::CellLooks() { std::fill(std::begin(drawn), std::end(drawn), 0xFFFFFFFFu); }

CellRect refreshRaster(Raster& raster, const Cp437Glyphs& glyphs, const uint8_t* video, bool blinkShown,
                       int pointerCell) {
    return takeLooks(raster.drawn, video, blinkShown, pointerCell,
                     [&](int cell, uint32_t look) { drawCell(glyphs, look, cell, raster.pixels); });
}

CellRect refreshLooks(CellLooks& looks, const uint8_t* video, bool blinkShown, int pointerCell) {
    return takeLooks(looks.drawn, video, blinkShown, pointerCell, [](int, uint32_t) {});
}

bool anyBlinking(const uint8_t* video) {
    for (int cell = 0; cell < kCells; ++cell)
        if (video[2 * cell + 1] & 0x80) return true;
    return false;
}

}  // namespace pixels
