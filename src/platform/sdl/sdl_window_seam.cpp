// The SDL2 window: the text screen in 8x16 cells scaled to fit, blink, waiting, the end.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/host/process_end.h"
#include "platform/host/quiet_stderr.h"
#include "platform/host/session_bus.h"
#include "platform/input_order.h"
#include "platform/pixels/window_glyphs.h"
#include "platform/overlay.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "platform/sdl/compose_table.h"
#include "platform/sdl/frame_dump.h"
#include "platform/sdl/picture_scale.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/window_probes.h"
#include "platform/video_memory.h"

namespace sdlwindow {

Window& win() {
    static Window& shared = *new Window;  // never destroyed: wake() may come from another thread
    return shared;
}

void traceLine(const char* what, int value) {
    if (!win().trace) return;
    double now = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    std::fprintf(win().trace, "%s %.6f %d\n", what, now, value);
    std::fflush(win().trace);
}

sdl::Placement windowPlacement() {
    int width = platform::kPictureWidth, height = platform::kPictureHeight;
    windowSize(width, height);
    return sdl::placeScreen(width, height, win().scaling);
}

namespace {

[[noreturn]] void fail(const std::string& what) {
    host::restoreStderr();
    std::fprintf(stderr, "vor-sdl: %s\n", what.c_str());
    host::endNow(1);
}

// Without a display SDL falls back to a window nobody sees; unless asked for one by SDL_VIDEODRIVER,
// that is no display at all.
void requireDisplay() {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (asked && *asked) return;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0)) return;
    std::string line = "no display to open a window on: ";
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((x && *x) || (wayland && *wayland)) {
        line += "none answers at";
        if (x && *x) line += std::string(" DISPLAY=") + x;
        if (wayland && *wayland) line += std::string(" WAYLAND_DISPLAY=") + wayland;
        line += ".";
    } else {
        line += "neither DISPLAY nor WAYLAND_DISPLAY is set.";
    }
    SDL_Quit();
    fail(line);
}

void loadGlyphs() {
    std::string warning, error;
    if (!pixels::windowGlyphs(std::getenv("VOR_FONT"), win().glyphs, warning, error)) fail(error);
    if (!warning.empty()) std::fprintf(stderr, "vor-sdl: %s\n", warning.c_str());
}

void openWindow() {
    Window& w = win();
    SDL_Rect area{0, 0, 1280, 1024};
    SDL_GetDisplayUsableBounds(0, &area);
    sdl::WindowSize size = sdl::windowSizeFor(area.w, area.h, w.scaling);
    w.window = SDL_CreateWindow("VOR", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                                SDL_WINDOW_RESIZABLE);
    if (!w.window) fail(std::string("cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(w.window, platform::kPictureWidth / 2, platform::kPictureHeight / 2);
}

// The window's pixels, and where the picture goes in them; null when there is nothing to draw in.
struct Canvas {
    SDL_Surface* surface = nullptr;  // the window's own
    SDL_Surface* target = nullptr;   // what the picture is scaled into: the window's, or the shadow
    sdl::Placement placement;
    int width = 0, height = 0;       // the part of the surface the window shows
};

Canvas canvas() {
    Window& w = win();
    Canvas c;
    c.surface = SDL_GetWindowSurface(w.window);
    if (!c.surface) return c;
    int width = 0, height = 0;
    windowSize(width, height);
    c.width = std::min(c.surface->w, width);
    c.height = std::min(c.surface->h, height);
    c.placement = sdl::placeScreen(c.width, c.height, w.scaling);
    c.target = c.surface;
    if (c.surface->format->format != SDL_PIXELFORMAT_RGB888) {
        if (w.shadow && (w.shadow->w != c.surface->w || w.shadow->h != c.surface->h)) {
            SDL_FreeSurface(w.shadow);
            w.shadow = nullptr;
        }
        if (!w.shadow) w.shadow = SDL_CreateRGBSurfaceWithFormat(0, c.surface->w, c.surface->h, 32, SDL_PIXELFORMAT_RGB888);
        c.target = w.shadow;
    }
    return c;
}

void dumpFrame(int width, int height, const std::function<void(std::vector<uint8_t>&)>& readPixels) {
    Window& w = win();
    sdl::FrameDump frame;
    frame.width = width;
    frame.height = height;
    frame.sequence = w.frames;
    frame.blinkShown = w.drawnBlinkShown;
    frame.pointerCell = w.drawnPointerCell;
    const uint8_t* shown = platform::shownPicture();
    frame.cells.assign(shown, shown + platform::kVisibleBytes);
    readPixels(frame.rgb);
    if (frame.rgb.size() == static_cast<size_t>(width) * height * 3) sdl::writeFrameDump(w.dumpPath, frame);
}

// A row of the picture from the looks, drawn unless it is one of the two drawn last.
const uint32_t* pictureRow(int y) {
    Window& w = win();
    for (int k = 0; k < 2; ++k) {
        if (w.pictureRowY[k] != y) continue;
        w.pictureRowNewest = k;
        return w.pictureRows[k];
    }
    int k = 1 - w.pictureRowNewest;
    pixels::drawPictureRow(w.glyphs, w.looks.drawn, y, w.pictureRows[k]);
    w.pictureRowY[k] = y;
    w.pictureRowNewest = k;
    return w.pictureRows[k];
}

// Whether the window is to be drawn whole (a new size, an expose, new pixels); remembers the size.
bool wholeFrame(SDL_Surface* surface, int width, int height) {
    Window& w = win();
    bool whole = w.needPresent || surface != w.drawnSurface || width != w.drawnWidth || height != w.drawnHeight;
    w.drawnSurface = surface;
    w.drawnWidth = width;
    w.drawnHeight = height;
    return whole;
}

// Through SDL's window surface, where the window is not drawn on X directly.
void presentOnSurface(sdl::PixelRect area) {
    Window& w = win();
    Canvas c = canvas();
    if (!c.target || SDL_LockSurface(c.target) != 0) return;
    bool whole = wholeFrame(c.surface, c.width, c.height);
    if (whole) {
        SDL_memset(c.target->pixels, 0, static_cast<size_t>(c.target->pitch) * c.target->h);
        area = {0, 0, pixels::kPixelWidth, pixels::kPixelHeight};
    }
    sdl::PixelRect drawn = sdl::scaleArea(pictureRow, area, c.placement, static_cast<uint32_t*>(c.target->pixels),
                                          c.target->pitch / 4);
    SDL_UnlockSurface(c.target);
    SDL_Rect rect{drawn.x, drawn.y, drawn.width, drawn.height};
    if (whole) rect = {0, 0, c.surface->w, c.surface->h};
    if (c.target != c.surface) SDL_BlitSurface(c.target, &rect, c.surface, &rect);
    ++w.frames;
    if (w.dumpPath) {
        dumpFrame(c.width, c.height, [&](std::vector<uint8_t>& rgb) {
            rgb.resize(static_cast<size_t>(c.width) * c.height * 3);
            if (SDL_ConvertPixels(c.width, c.height, c.surface->format->format, c.surface->pixels, c.surface->pitch,
                                  SDL_PIXELFORMAT_RGB24, rgb.data(), c.width * 3) != 0)
                rgb.clear();
        });
    }
    SDL_UpdateWindowSurfaceRects(w.window, &rect, 1);
}

// Puts the picture's pixels in `area` (all of it when the whole window is to be drawn) on screen.
void present(sdl::PixelRect area) {
    Window& w = win();
    for (int& y : w.pictureRowY) y = -1;  // the looks may have changed since
    if (drawsOnX()) {
        int width = 0, height = 0;
        windowSize(width, height);
        bool whole = wholeFrame(nullptr, width, height);
        if (whole) area = {0, 0, pixels::kPixelWidth, pixels::kPixelHeight};
        presentOnX(pictureRow, area, sdl::placeScreen(width, height, w.scaling), width, height, whole);
        ++w.frames;
        if (w.dumpPath) dumpFrame(width, height, [&](std::vector<uint8_t>& rgb) { sentToX(width, height, rgb); });
    } else {
        presentOnSurface(area);
    }
    w.needPresent = false;
}

// Draws what changed since the last refresh (the blink phase and the pointer cell included).
void refresh() {
    if (displayLost()) return;  // nothing more can be asked of a dead connection
    Window& w = win();
    int pointerCell = w.visible ? w.pointer.cellIndex() : -1;
    bool blinkShown = pixels::blinkShownAt(platform::monotonicSeconds());
    pixels::CellRect cells = pixels::refreshLooks(w.looks, platform::shownPicture(), blinkShown, pointerCell);
    w.drawnBlinkShown = blinkShown;
    w.drawnPointerCell = pointerCell;
    sdl::PixelRect area;
    if (!cells.empty()) {
        constexpr int kWidth = platform::kGlyphWidth, kHeight = platform::kGlyphHeight;
        area = {cells.firstColumn * kWidth, cells.firstRow * kHeight, (cells.lastColumn - cells.firstColumn + 1) * kWidth,
                (cells.lastRow - cells.firstRow + 1) * kHeight};
        traceLine("frame", (cells.lastRow - cells.firstRow + 1) * (cells.lastColumn - cells.firstColumn + 1));
    }
    if (!cells.empty() || w.needPresent) present(area);
}

}  // namespace
}  // namespace sdlwindow

namespace platform {

using namespace sdlwindow;

void displayWholeMultiples(bool wholeMultiples) {
    win().scaling = wholeMultiples ? sdl::Scaling::wholeMultiples : sdl::Scaling::fit;
}

void displayOpen() {
    Window& w = win();
    if (w.window) return;
    loadGlyphs();
    if (settings::isOn(settings::kWholeMultiples)) w.scaling = sdl::Scaling::wholeMultiples;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");  // an ordinary window on the desktop
    // A game that waits for its player between turns does not hold the screensaver off.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    host::noSessionBusToStart();
    useAsciiComposeTable();
    host::quietLibraries(true);  // from here on, only the program's own lines reach standard error
    if (SDL_Init(SDL_INIT_VIDEO) != 0) fail(std::string("cannot open a window: ") + SDL_GetError());
    requireDisplay();
    // The window's own pixels (X11's shared memory), so that no GL library is loaded; SDL's Wayland
    // driver has no such framebuffer and needs its renderer behind the window surface.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "wayland") != 0) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    openWindow();
    watchForLostDisplay();
    SDL_ShowCursor(SDL_DISABLE);
    SDL_StartTextInput();
    openProbes(w);
    w.wakeEvent = SDL_RegisterEvents(1);
    installStopSignals();
    refresh();
}

void waitForInput(int timeoutMs) {
    Window& w = win();
    if (!w.window) return;
    if (letGoOfQuitClick()) {  // the close's click: press seen by now
        refresh();
        return;
    }
    if (displayLost()) return;
    if (sigsetjmp(lostDisplayEscape(), 0) != 0) return;  // the server went away: the game stops next
    armLostDisplayEscape(true);
    waitForEvents(timeoutMs);
    armLostDisplayEscape(false);
}

}  // namespace platform

namespace sdlwindow {
namespace {

platform::InputKind kindOf(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_TEXTINPUT: return platform::InputKind::key;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return platform::InputKind::pointer;
        default: return platform::InputKind::other;
    }
}

// The keys and moves already waiting behind the event that ended the wait are taken in with it, as
// far as one wait takes them in (platform/input_order.h), so that the bound on type-ahead holds for
// what SDL queues too and a flood of keys costs one wait.
void takeWaitingKeys(const SDL_Event& first) {
    platform::InputTakeIn take;
    bool button = first.type == SDL_MOUSEBUTTONDOWN || first.type == SDL_MOUSEBUTTONUP;
    if (take.endsAfter(kindOf(first), button)) return;
    SDL_Event next;
    while (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
        bool keyOrMove = next.type == SDL_KEYDOWN || next.type == SDL_KEYUP || next.type == SDL_TEXTINPUT ||
                         next.type == SDL_MOUSEMOTION;
        if (!keyOrMove || !take.admits(kindOf(next)) || SDL_PollEvent(&next) != 1) return;
        takeEvent(next);
        take.endsAfter(kindOf(next), false);
    }
}

}  // namespace

void waitForEvents(int timeoutMs) {
    using namespace platform;
    double deadline = monotonicSeconds() + std::max(timeoutMs, 0) / 1000.0;
    for (;;) {
        refresh();
        double now = monotonicSeconds();
        double wait = deadline - now;
        if (pixels::anyBlinking(videoMemory())) wait = std::min(wait, pixels::secondsToBlinkChange(now) + 0.001);
        int ms = static_cast<int>(std::ceil(std::max(wait, 0.0) * 1000.0));
        SDL_Event event;
        bool got = ms > 0 ? SDL_WaitEventTimeout(&event, ms) != 0 : SDL_PollEvent(&event) != 0;
        if (got && takeEvent(event)) {
            takeWaitingKeys(event);
            break;
        }
        if (monotonicSeconds() >= deadline || displayLost()) break;
    }
    refresh();
}

}  // namespace sdlwindow

namespace platform {

void wake() {
    Window& w = win();
    Uint32 type = w.wakeEvent.load();
    if (type == 0 || type == static_cast<Uint32>(-1) || w.wakePending.exchange(true)) return;
    SDL_Event event{};
    event.type = type;
    SDL_PushEvent(&event);
}

// With the display gone the program ends with status 1 and says so, after the hang-up's save.
void endProcess(int status, const std::string& lastLine) {
    Window& w = win();
    w.wakeEvent = 0;
    bool lost = displayLost();
    if (!lost) {  // nothing more can be asked of a dead connection
        if (w.window) SDL_DestroyWindow(w.window);
        // The video alone: the tone device's keeper may be opening or closing the audio device right now.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    if (w.trace) std::fclose(w.trace);
    host::restoreStderr();
    if (lost) {  // and the libraries' own ends are skipped: they would talk to the server
        if (status == 0) std::fprintf(stderr, "vor-sdl: the display was lost; an unfinished game was saved.\n");
        else std::fprintf(stderr, "%s\n", lastLine.c_str());
        std::fflush(stderr);
        _exit(1);
    } else if (!lastLine.empty()) {
        std::fprintf(status == 0 ? stdout : stderr, "%s\n", lastLine.c_str());
    }
    host::endNow(status);
}

}  // namespace platform
