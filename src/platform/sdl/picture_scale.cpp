// Nearest-pixel scaling of the picture into the window: whole multiples and a shrunk picture alike.
#include "platform/sdl/picture_scale.h"

#include "platform/pixels/raster.h"

namespace sdl {
namespace {

// The first window offset (from the placement's edge) whose picture pixel is `source` or later.
int firstOffsetOf(int source, int placed, int picture) {
    return static_cast<int>((static_cast<int64_t>(source) * placed + picture - 1) / picture);
}

}  // namespace

PixelRect scaleArea(const uint32_t* picture, PixelRect area, const Placement& p, uint32_t* out, int pitch) {
    return scaleArea([picture](int y) { return picture + static_cast<int64_t>(y) * pixels::kPixelWidth; }, area, p, out,
                     pitch);
}

PixelRect scaleArea(const PictureRow& row, PixelRect area, const Placement& p, uint32_t* out, int pitch) {
    int left = firstOffsetOf(area.x, p.width, pixels::kPixelWidth);
    int right = firstOffsetOf(area.x + area.width, p.width, pixels::kPixelWidth);
    int top = firstOffsetOf(area.y, p.height, pixels::kPixelHeight);
    int bottom = firstOffsetOf(area.y + area.height, p.height, pixels::kPixelHeight);
    for (int y = top; y < bottom; ++y) {
        const uint32_t* from = row(static_cast<int>(static_cast<int64_t>(y) * pixels::kPixelHeight / p.height));
        uint32_t* to = out + static_cast<int64_t>(p.y + y) * pitch + p.x;
        for (int x = left; x < right; ++x) to[x] = from[static_cast<int64_t>(x) * pixels::kPixelWidth / p.width];
    }
    return {p.x + left, p.y + top, right - left, bottom - top};
}

}  // namespace sdl
