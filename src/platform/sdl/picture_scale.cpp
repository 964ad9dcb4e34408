// Sharp scaling of the picture into the window: whole multiples repeat pixels, other sizes blend
// only the one window pixel that an edge between two picture pixels falls in.
#include "platform/sdl/picture_scale.h"

#include <algorithm>
#include <vector>

#include "platform/pixels/raster.h"

namespace sdl {
namespace {

// One window pixel along an axis: the picture pixels it reads, and the weight (of 256) of the second.
struct Tap {
    int first = 0, second = 0, weight = 0;
};

// The taps of `placed` window pixels showing `picture` pixels: the sample point of each window
// pixel in the picture enlarged `multiple` times, linear between the two enlarged pixels about it.
std::vector<Tap> tapsOf(int picture, int placed) {
    int64_t multiple = std::max<int64_t>(1, (placed + picture - 1) / picture);
    int64_t enlarged = picture * multiple;
    std::vector<Tap> taps(static_cast<size_t>(placed));
    for (int o = 0; o < placed; ++o) {
        // The sample point (o + 0.5) * enlarged / placed - 0.5, in 256ths of an enlarged pixel.
        int64_t at = std::max<int64_t>(0, ((2 * o + 1) * enlarged - placed) * 256 / (2 * placed));
        int64_t low = std::min(at >> 8, enlarged - 1), high = std::min(low + 1, enlarged - 1);
        Tap& tap = taps[static_cast<size_t>(o)];
        tap.first = static_cast<int>(low / multiple);
        tap.second = static_cast<int>(high / multiple);
        tap.weight = tap.first == tap.second ? 0 : static_cast<int>(at & 255);
    }
    return taps;
}

// The window pixels [begin, end) whose taps read any picture pixel of [from, to).
void reach(const std::vector<Tap>& taps, int from, int to, int& begin, int& end) {
    begin = 0;
    while (begin < static_cast<int>(taps.size()) && taps[static_cast<size_t>(begin)].second < from) ++begin;
    end = begin;
    while (end < static_cast<int>(taps.size()) && taps[static_cast<size_t>(end)].first < to) ++end;
}

uint32_t mix(uint32_t a, uint32_t b, int weight) {
    if (weight == 0 || a == b) return a;
    uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        int from = static_cast<int>(a >> shift & 0xFF), to = static_cast<int>(b >> shift & 0xFF);
        out |= static_cast<uint32_t>(from + ((to - from) * weight + 128) / 256) << shift;
    }
    return out;
}

uint32_t across(const uint32_t* row, const Tap& tap) { return mix(row[tap.first], row[tap.second], tap.weight); }

}  // namespace

PixelRect scaleArea(const uint32_t* picture, PixelRect area, const Placement& p, uint32_t* out, int pitch) {
    return scaleArea([picture](int y) { return picture + static_cast<int64_t>(y) * pixels::kPixelWidth; }, area, p, out,
                     pitch);
}

PixelRect scaleArea(const PictureRow& row, PixelRect area, const Placement& p, uint32_t* out, int pitch, int fromRow,
                    int toRow) {
    std::vector<Tap> columns = tapsOf(pixels::kPixelWidth, p.width), rows = tapsOf(pixels::kPixelHeight, p.height);
    int left = 0, right = 0, top = 0, bottom = 0;
    reach(columns, area.x, area.x + area.width, left, right);
    reach(rows, area.y, area.y + area.height, top, bottom);
    top = std::max(top, fromRow - p.y);
    bottom = std::min(bottom, toRow - p.y);
    if (bottom <= top) return {p.x + left, p.y + top, 0, 0};
    for (int y = top; y < bottom; ++y) {
        const Tap& down = rows[static_cast<size_t>(y)];
        const uint32_t* upper = row(down.first);
        const uint32_t* lower = down.weight ? row(down.second) : upper;
        uint32_t* to = out + static_cast<int64_t>(p.y + y - fromRow) * pitch + p.x;
        for (int x = left; x < right; ++x) {
            const Tap& tap = columns[static_cast<size_t>(x)];
            to[x] = mix(across(upper, tap), across(lower, tap), down.weight);
        }
    }
    return {p.x + left, p.y + top, right - left, bottom - top};
}

}  // namespace sdl
