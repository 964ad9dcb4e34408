// The browser's display: the window's 640x400 raster drawn onto the page's canvas, blink, waiting, the end.
#include <algorithm>
#include <cmath>
#include <cstring>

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

// Draws what changed since the last refresh (the blink phase and the pointer cell included).
void refresh() {
    Page& p = page();
    int pointerCell = p.visible ? p.pointer.cellIndex() : -1;
    bool blinkShown = pixels::blinkShownAt(platform::monotonicSeconds());
    pixels::CellRect cells =
        pixels::refreshRaster(*p.raster, p.glyphs, platform::shownPicture(), blinkShown, pointerCell);
    if (cells.empty()) return;
    int x = cells.firstColumn * pixels::kGlyphWidth, y = cells.firstRow * pixels::kGlyphHeight;
    vor_page_draw(p.raster->pixels, x, y, (cells.lastColumn + 1) * pixels::kGlyphWidth - x,
                  (cells.lastRow + 1) * pixels::kGlyphHeight - y);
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

void endProcess(int status, const std::string& lastLine) {
    refresh();
    vor_page_end(status, lastLine.c_str());
    for (;;) vor_page_wait(-1, -1);  // the game's stack sleeps for good; the page offers a new game
}

}  // namespace platform
