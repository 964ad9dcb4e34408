// The browser's display: the window's 640x400 raster drawn onto the page's canvas, blink, waiting, the end.
#include <algorithm>
#include <cmath>
#include <cstring>

#include <emscripten.h>

#include "platform/pixels/builtin_glyphs.h"
#include "platform/overlay.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "platform/video_memory.h"
#include "platform/web/web_page.h"
#include "platform/web/web_state.h"

namespace web {

Page& page() {
    static Page shared;
    return shared;
}

namespace {

// The glyphs built in from the console fonts at build time.
void loadGlyphs() { std::memcpy(page().glyphs.rows, pixels::kBuiltInGlyphRows, sizeof page().glyphs.rows); }

// A band of canvas rows at most this large is handed over at a time, whatever the canvas's size.
constexpr size_t kBandPixels = 256 * 1024;

// The canvas pixels that show the picture's `area`, scaled sharp as the window scales it.
void present(sdl::PixelRect area) {
    Page& p = page();
    int width = p.canvas.width;
    if (!p.raster || width <= 0 || p.canvas.height <= 0) return;
    const uint32_t* picture = p.raster->pixels;
    sdl::PictureRow row = [picture](int y) { return picture + static_cast<size_t>(y) * pixels::kPixelWidth; };
    int bandRows = static_cast<int>(std::max<size_t>(1, kBandPixels / static_cast<size_t>(width)));
    p.band.resize(static_cast<size_t>(bandRows) * static_cast<size_t>(width));
    for (int top = 0; top < p.canvas.height; top += bandRows) {
        sdl::PixelRect band = sdl::scaleArea(row, area, p.canvas, p.band.data(), width, top, top + bandRows);
        if (band.width <= 0 || band.height <= 0) continue;
        for (int y = band.y; y < band.y + band.height; ++y) {
            uint32_t* line = p.band.data() + static_cast<size_t>(y - top) * static_cast<size_t>(width);
            for (int x = band.x; x < band.x + band.width; ++x) {  // 0xRRGGBB to the canvas's R, G, B, A bytes
                uint32_t rgb = line[x];
                line[x] = 0xFF000000u | (rgb & 0xFF) << 16 | (rgb & 0xFF00) | (rgb >> 16 & 0xFF);
            }
        }
        vor_page_present(p.band.data() + static_cast<size_t>(band.y - top) * static_cast<size_t>(width), band.y,
                         band.height, band.x, band.width);
    }
}

// The canvas's size as the page has it now, and the whole picture drawn into it.
void fitCanvas() {
    int size[2] = {0, 0};
    vor_page_canvas_size(size);
    page().canvas = {0, 0, size[0], size[1]};
    present({0, 0, pixels::kPixelWidth, pixels::kPixelHeight});
}

// Draws what changed since the last refresh (the blink phase and the pointer cell included).
void refresh() {
    Page& p = page();
    int pointerCell = p.visible && !p.fingerLifted ? p.pointer.cellIndex() : -1;
    bool blinkShown = pixels::blinkShownAt(platform::monotonicSeconds());
    pixels::CellRect cells =
        pixels::refreshRaster(*p.raster, p.glyphs, platform::shownPicture(), blinkShown, pointerCell);
    if (cells.empty()) return;
    int x = cells.firstColumn * pixels::kGlyphWidth, y = cells.firstRow * pixels::kGlyphHeight;
    sdl::PixelRect area{x, y, (cells.lastColumn + 1) * pixels::kGlyphWidth - x, (cells.lastRow + 1) * pixels::kGlyphHeight - y};
    vor_page_draw(p.raster->pixels, area.x, area.y, area.width, area.height);
    present(area);
}

}  // namespace
}  // namespace web

namespace platform {

using namespace web;

void displayWholeMultiples(bool) {}  // no command line in a page: F10 and the setting
void displayOpen() {
    Page& p = page();
    if (p.open) return;
    p.open = true;
    loadGlyphs();
    p.raster = std::make_unique<pixels::Raster>();
    vor_page_open(platform::videoMemory());
    vor_page_whole_multiples(settings::isOn(settings::kWholeMultiples));
    refresh();
    fitCanvas();
}

// The page sleeps between events: a timer only for the timeout and, while something blinks, the
// next change of the blink phase.
void waitForInput(int timeoutMs) {
    if (!page().open) return;
    double deadline = monotonicSeconds() + std::max(timeoutMs, 0) / 1000.0;
    for (;;) {
        refresh();
        if (takeEvents()) break;
        double now = monotonicSeconds();
        double left = deadline - now, wait = left;
        if (wait <= 0) break;
        if (pixels::anyBlinking(platform::videoMemory())) wait = std::min(wait, pixels::secondsToBlinkChange(now) + 0.001);
        vor_page_wait(static_cast<int>(std::ceil(wait * 1000.0)), static_cast<int>(std::min(std::ceil(left * 1000.0), 2147483647.0)));
        if (takeEvents()) break;
        if (monotonicSeconds() >= deadline) break;
    }
    refresh();
}

void wake() { vor_page_wake(); }

// Closing the page ends the game where it stands, as closing a window does a second time.
bool hangUpRequested() { return false; }

bool fileArriving(const char* name) { return vor_page_arriving(name); }

void endProcess(int status, const std::string& lastLine) {
    refresh();
    vor_page_end(status, lastLine.c_str());
    for (;;) vor_page_wait(-1, -1);  // the game's stack sleeps for good; the page offers a new game
}

}  // namespace platform

// The page may call this while the game sleeps in vor_page_wait: it draws and returns, and never waits.
extern "C" EMSCRIPTEN_KEEPALIVE void vor_page_canvas_resized() {
    if (web::page().open) web::fitCanvas();
}
