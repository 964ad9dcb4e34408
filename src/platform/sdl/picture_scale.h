// The 640x400 picture copied into a window's pixels at its placement, nearest pixel first.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/sdl/window_input.h"

namespace sdl {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// Copies the picture's pixels in `area` (picture coordinates) into `out`, an image of `pitch`
// pixels a row, as they appear at placement `p`: each window pixel takes the picture pixel it
// falls on, so whole multiples repeat every pixel alike. Gives the window pixels written.
PixelRect scaleArea(const uint32_t* picture, PixelRect area, const Placement& p, uint32_t* out, int pitch);
// The same, with the picture's pixel rows (640 pixels each) asked for one at a time, in order.
using PictureRow = std::function<const uint32_t*(int y)>;
PixelRect scaleArea(const PictureRow& row, PixelRect area, const Placement& p, uint32_t* out, int pitch);

}  // namespace sdl
