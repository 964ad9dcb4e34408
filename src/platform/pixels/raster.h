// The text screen as 640x400 pixels: the colours of platform/palette.h, blink and pointer cell.
#pragma once

#include <cstdint>

#include "platform/palette.h"
#include "platform/video_memory.h"
#include "platform/pixels/console_font.h"

namespace pixels {

constexpr int kPixelWidth = platform::kPictureWidth;
constexpr int kPixelHeight = platform::kPictureHeight;
constexpr int kCells = platform::kScreenCells;

// Blinking characters are shown for one half of this period and hidden for the other.
constexpr double kBlinkPeriodSeconds = 32.0 / 70.086;  // 32 frames of the 70 Hz text mode
bool blinkShownAt(double seconds);
// Seconds from `seconds` to the next change of the blink phase.
double secondsToBlinkChange(double seconds);

// What one cell looks like: character, attribute after the pointer's inversion, hidden by blink.
uint32_t cellLook(uint8_t character, uint8_t attribute, bool blinkShown, bool pointerHere);

// Draws a look into 0xRRGGBB pixels of a 640-pixel-wide image at cell `cell` (0..1999).
void drawCell(const Cp437Glyphs& glyphs, uint32_t look, int cell, uint32_t* pixels);
// Draws pixel row `y` (0..399) of the picture that the 2000 cell looks `looks` make into `line`
// (640 pixels): the same pixels as that row of a raster drawn with those looks.
void drawPictureRow(const Cp437Glyphs& glyphs, const uint32_t* looks, int y, uint32_t* line);

struct CellRect {
    int firstRow = 0, lastRow = -1;  // 0-based, inclusive; empty when lastRow < firstRow
    int firstColumn = 0, lastColumn = -1;
    bool empty() const { return lastRow < firstRow; }
};

// The picture of the screen and the look each cell was last drawn with.
struct Raster {
    uint32_t pixels[kPixelWidth * kPixelHeight] = {};
    uint32_t drawn[kCells];
    Raster();
};

// Redraws the cells whose look changed; gives the rectangle of cells redrawn. `pointerCell` is
// -1 when the pointer is not shown.
CellRect refreshRaster(Raster& raster, const Cp437Glyphs& glyphs, const uint8_t* video, bool blinkShown,
                       int pointerCell);

// The look each cell is shown with, without a picture of its own: for a backend that draws the
// picture's rows straight where they are shown (drawPictureRow).
struct CellLooks {
    uint32_t drawn[kCells];
    CellLooks();
};

// Takes each cell's look as refreshRaster does; gives the rectangle of the cells whose look changed.
CellRect refreshLooks(CellLooks& looks, const uint8_t* video, bool blinkShown, int pointerCell);

// Whether any visible cell blinks (its attribute has bit 7 set).
bool anyBlinking(const uint8_t* video);

}  // namespace pixels
