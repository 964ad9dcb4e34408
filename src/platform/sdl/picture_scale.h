// The 640x400 picture copied into a window's pixels at its placement, sharp at every size.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/sdl/window_input.h"

namespace sdl {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// Copies the picture's pixels in `area` (picture coordinates) into `out`, an image of `pitch`
// pixels a row, as they appear at placement `p`: the picture scaled up by the whole multiple at
// or above the placement with each pixel repeated, then down to the placement's exact size with a
// linear filter. An edge between two picture pixels is blended over at most one window pixel, and
// at whole multiples every window pixel is its picture pixel. Gives the window pixels written.
PixelRect scaleArea(const uint32_t* picture, PixelRect area, const Placement& p, uint32_t* out, int pitch);
// The same, with the picture's pixel rows (640 pixels each) asked for one at a time, in order;
// the two rows asked for last are still read.
// Only the window rows [fromRow, toRow) are written, and `out`'s first row is window row fromRow (a
// band of the window at a time).
using PictureRow = std::function<const uint32_t*(int y)>;
PixelRect scaleArea(const PictureRow& row, PixelRect area, const Placement& p, uint32_t* out, int pitch,
                    int fromRow = 0, int toRow = 1 << 30);

}  // namespace sdl
