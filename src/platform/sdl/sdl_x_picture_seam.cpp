// The picture put on an X11 window a band of rows at a time with XPutImage, so that the window's
// pixels are never held whole in the program: SDL's window surface would keep all of them (four
// bytes a pixel, in shared memory) for as long as the window is open.
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/sdl/frame_dump.h"
#include "platform/sdl/sdl_window.h"

#include <SDL_syswm.h>  // last: Xlib's macros

namespace sdlwindow {
namespace {

constexpr int kBandRows = 8;

// The window's X side, looked up at the first frame; `usable` false where the surface is the way
// (not X11, or a visual whose pixels are not 0xRRGGBB in 32 bits).
struct XPicture {
    bool looked = false, usable = false;
    Display* display = nullptr;
    ::Window window = 0;
    Visual* visual = nullptr;
    int depth = 0;
    GC gc = nullptr;
    std::vector<uint32_t> band;  // kBandRows rows of the window's width
    std::vector<uint32_t> sent;  // the whole window as sent, for the frame dump only
};
XPicture xPicture;

bool lookUp(XPicture& x) {
    x.looked = true;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(win().window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    x.display = info.info.x11.display;
    x.window = info.info.x11.window;
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(x.display, x.window, &attributes) || !attributes.visual) return false;
    x.visual = attributes.visual;
    x.depth = attributes.depth;
    bool rgb = x.visual->red_mask == 0xFF0000 && x.visual->green_mask == 0xFF00 && x.visual->blue_mask == 0xFF;
    if (!rgb || (x.depth != 24 && x.depth != 32)) return false;
    x.gc = XCreateGC(x.display, x.window, 0, nullptr);
    return x.gc != nullptr;
}

// Window rows [top, top + rows) and columns [left, left + width) from the band, whose first row is
// window row `bandTop` and whose rows are `pitch` pixels: moved together first, so that Xlib sends
// them as they are instead of copying them into a scratch buffer of its own, which it would keep.
// 32-bit pixels in the program's byte order, which Xlib sends as the server wants them.
void putBand(XPicture& x, int bandTop, int left, int top, int width, int rows, int pitch) {
    uint32_t* pixels = x.band.data();
    const uint32_t* from = pixels + static_cast<size_t>(top - bandTop) * pitch + left;
    for (int y = 0; y < rows; ++y)
        std::memmove(pixels + static_cast<size_t>(y) * width, from + static_cast<size_t>(y) * pitch,
                     static_cast<size_t>(width) * 4);
    XImage image{};
    image.width = width;
    image.height = rows;
    image.format = ZPixmap;
    image.data = reinterpret_cast<char*>(pixels);
    image.byte_order = SDL_BYTEORDER == SDL_LIL_ENDIAN ? LSBFirst : MSBFirst;
    image.bitmap_unit = 32;
    image.bitmap_bit_order = image.byte_order;
    image.bitmap_pad = 32;
    image.depth = x.depth;
    image.bytes_per_line = width * 4;
    image.bits_per_pixel = 32;
    image.red_mask = x.visual->red_mask;
    image.green_mask = x.visual->green_mask;
    image.blue_mask = x.visual->blue_mask;
    if (!XInitImage(&image)) return;
    XPutImage(x.display, x.window, x.gc, &image, 0, 0, left, top, static_cast<unsigned>(width), static_cast<unsigned>(rows));
}

// The window around the picture, black.
void clearMargins(XPicture& x, const sdl::Placement& p, int width, int height) {
    XSetForeground(x.display, x.gc, 0);
    XRectangle margins[] = {
        {0, 0, static_cast<unsigned short>(width), static_cast<unsigned short>(std::max(p.y, 0))},
        {0, static_cast<short>(p.y + p.height), static_cast<unsigned short>(width),
         static_cast<unsigned short>(std::max(height - p.y - p.height, 0))},
        {0, static_cast<short>(p.y), static_cast<unsigned short>(std::max(p.x, 0)), static_cast<unsigned short>(p.height)},
        {static_cast<short>(p.x + p.width), static_cast<short>(p.y),
         static_cast<unsigned short>(std::max(width - p.x - p.width, 0)), static_cast<unsigned short>(p.height)},
    };
    XFillRectangles(x.display, x.window, x.gc, margins, 4);
}

}  // namespace

bool drawsOnX() {
    XPicture& x = xPicture;
    if (!x.looked) x.usable = lookUp(x);
    return x.usable;
}

sdl::PixelRect presentOnX(const sdl::PictureRow& row, sdl::PixelRect area, const sdl::Placement& p, int width,
                          int height, bool whole) {
    XPicture& x = xPicture;
    if (whole) clearMargins(x, p, width, height);
    x.band.resize(static_cast<size_t>(width) * kBandRows);
    bool keep = win().dumpPath != nullptr;
    if (keep && (whole || x.sent.size() != static_cast<size_t>(width) * height)) x.sent.assign(static_cast<size_t>(width) * height, 0);
    sdl::PixelRect drawn{};
    for (int top = 0; top < height; top += kBandRows) {
        int rows = std::min(kBandRows, height - top);
        sdl::PixelRect band = sdl::scaleArea(row, area, p, x.band.data(), width, top, top + rows);
        if (band.width <= 0 || band.height <= 0) continue;
        for (int y = band.y; keep && y < band.y + band.height; ++y)
            std::memcpy(&x.sent[static_cast<size_t>(y) * width + band.x], &x.band[static_cast<size_t>(y - top) * width + band.x],
                        static_cast<size_t>(band.width) * 4);
        putBand(x, top, band.x, band.y, band.width, band.height, width);
        if (drawn.width == 0) drawn = band;
        drawn.height = band.y + band.height - drawn.y;
    }
    XFlush(x.display);
    return drawn;
}

// The frame dump's copy of what was sent, 0xRRGGBB, kept only while frames are dumped.
void sentToX(int width, int height, std::vector<uint8_t>& rgb) {
    const std::vector<uint32_t>& sent = xPicture.sent;
    rgb.clear();
    if (sent.size() != static_cast<size_t>(width) * height) return;
    rgb.resize(sent.size() * 3);
    for (size_t i = 0; i < sent.size(); ++i) {
        rgb[i * 3] = static_cast<uint8_t>(sent[i] >> 16);
        rgb[i * 3 + 1] = static_cast<uint8_t>(sent[i] >> 8);
        rgb[i * 3 + 2] = static_cast<uint8_t>(sent[i]);
    }
}

}  // namespace sdlwindow
