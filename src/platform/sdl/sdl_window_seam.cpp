// The SDL2 window: the text screen in 8x16 cells scaled by whole multiples, mouse, keys, waiting, end.
#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>

#include "platform/platform.h"
#include "platform/sdl/console_font.h"
#include "platform/sdl/frame_dump.h"
#include "platform/sdl/raster.h"
#include "platform/sdl/window_input.h"
#include "screen/text_screen.h"

namespace {

// Where a close of the window clicks: the QUIT button (row 13, column 70).
constexpr int kQuitX = 552, kQuitY = 96;

struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    sdl::Cp437Glyphs glyphs;
    std::unique_ptr<sdl::Raster> raster;
    bool needPresent = true;
    bool fullScreen = false;
    std::atomic<Uint32> wakeEvent{0};
    std::atomic<bool> wakePending{false};
    // The pointer as the game sees it, and where the real mouse is.
    bool visible = false;
    int buttons = 0, x = 0, y = 0, mouseX = 0, mouseY = 0;
    int releases[3] = {}, releaseX[3] = {}, releaseY[3] = {};
    std::deque<std::string> keys;
    int closesInARow = 0;
    bool closeWanted = false;          // closed: the QUIT click is still to be given
    bool closeReleasePending = false;  // the QUIT click is down
    // Test and benchmark hooks.
    const char* dumpPath = nullptr;
    std::FILE* trace = nullptr;
    int frames = 0;
    bool drawnBlinkShown = true;  // what the picture was last drawn with
    int drawnPointerCell = -1;
};

Window& win() {
    static Window& shared = *new Window;  // never destroyed: wake() may come from another thread
    return shared;
}

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "vor-sdl: %s\n", what.c_str());
    std::exit(1);
}

void traceLine(const char* what, int value) {
    if (!win().trace) return;
    double now = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    std::fprintf(win().trace, "%s %.6f %d\n", what, now, value);
    std::fflush(win().trace);
}

void loadGlyphs() {
    const char* custom = std::getenv("VOR_FONT");
    bool chosen = custom && *custom;
    std::vector<std::string> paths;
    if (chosen) paths.emplace_back(custom);
    else paths.assign(std::begin(sdl::kDefaultFontFiles), std::end(sdl::kDefaultFontFiles));
    std::vector<sdl::ConsoleFont> fonts(1);
    std::string error;
    if (!sdl::loadConsoleFont(paths[0], fonts[0], error)) {
        std::string help = "cannot use the font " + error + ".\n";
        help += "vor-sdl needs an 8x16 console font in PSF form with a Unicode table: by default ";
        help += sdl::kDefaultFontFiles[0];
        help += " from the Debian package ";
        help += sdl::kFontPackage;
        help += " (apt-get install ";
        help += sdl::kFontPackage;
        help += "); VOR_FONT=/path/to/font.psf.gz names another.";
        fail(help);
    }
    for (size_t i = 1; i < paths.size(); ++i) {
        sdl::ConsoleFont more;
        if (sdl::loadConsoleFont(paths[i], more, error)) fonts.push_back(std::move(more));
    }
    win().glyphs = sdl::buildCp437Glyphs(fonts);
    if (!win().glyphs.missing.empty())
        std::fprintf(stderr, "vor-sdl: %s has no glyph for %zu codes of code page 437; they show blank.\n",
                     paths[0].c_str(), win().glyphs.missing.size());
}

void openWindow() {
    Window& w = win();
    SDL_Rect area{0, 0, 1280, 1024};
    SDL_GetDisplayUsableBounds(0, &area);
    int scale = sdl::windowScaleFor(area.w, area.h);
    w.window = SDL_CreateWindow("VOR", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640 * scale, 400 * scale,
                                SDL_WINDOW_RESIZABLE);
    if (!w.window) fail(std::string("cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(w.window, 320, 200);
    w.renderer = SDL_CreateRenderer(w.window, -1, 0);
    if (!w.renderer) w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_SOFTWARE);
    if (!w.renderer) fail(std::string("cannot draw in the window: ") + SDL_GetError());
    w.texture = SDL_CreateTexture(w.renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, sdl::kPixelWidth,
                                  sdl::kPixelHeight);
    if (!w.texture) fail(std::string("cannot draw in the window: ") + SDL_GetError());
}

sdl::Placement windowPlacement() {
    int width = 640, height = 400;
    SDL_GetWindowSize(win().window, &width, &height);
    return sdl::placeScreen(width, height);
}

void dumpFrame(const SDL_Rect& output) {
    Window& w = win();
    sdl::FrameDump frame;
    frame.width = output.w;
    frame.height = output.h;
    frame.sequence = w.frames;
    frame.blinkShown = w.drawnBlinkShown;
    frame.pointerCell = w.drawnPointerCell;
    frame.cells.assign(screen.video, screen.video + kVisibleBytes);
    frame.rgb.resize(static_cast<size_t>(output.w) * output.h * 3);
    if (SDL_RenderReadPixels(w.renderer, nullptr, SDL_PIXELFORMAT_RGB24, frame.rgb.data(), output.w * 3) == 0)
        sdl::writeFrameDump(w.dumpPath, frame);
}

void present() {
    Window& w = win();
    SDL_Rect output{0, 0, 640, 400};
    SDL_GetRendererOutputSize(w.renderer, &output.w, &output.h);
    sdl::Placement p = sdl::placeScreen(output.w, output.h);
    SDL_Rect target{p.x, p.y, p.width, p.height};
    SDL_SetRenderDrawColor(w.renderer, 0, 0, 0, 255);
    SDL_RenderClear(w.renderer);
    SDL_RenderCopy(w.renderer, w.texture, nullptr, &target);
    ++w.frames;
    if (w.dumpPath) dumpFrame(output);  // the back buffer is only defined before the present
    SDL_RenderPresent(w.renderer);
    w.needPresent = false;
}

// Draws what changed since the last refresh (the blink phase and the pointer cell included).
void refresh() {
    Window& w = win();
    int pointerCell = w.visible ? w.y / 8 * 80 + w.x / 8 : -1;
    bool blinkShown = sdl::blinkShownAt(platform::monotonicSeconds());
    sdl::CellRect cells = sdl::refreshRaster(*w.raster, w.glyphs, screen.video, blinkShown, pointerCell);
    w.drawnBlinkShown = blinkShown;
    w.drawnPointerCell = pointerCell;
    if (!cells.empty()) {
        SDL_Rect rect{cells.firstColumn * 8, cells.firstRow * 16, (cells.lastColumn - cells.firstColumn + 1) * 8,
                      (cells.lastRow - cells.firstRow + 1) * 16};
        SDL_UpdateTexture(w.texture, &rect, &w.raster->pixels[rect.y * sdl::kPixelWidth + rect.x],
                          sdl::kPixelWidth * 4);
        w.needPresent = true;
        traceLine("frame", (cells.lastRow - cells.firstRow + 1) * (cells.lastColumn - cells.firstColumn + 1));
    }
    if (w.needPresent) present();
}

// Closing the window clicks QUIT, so the game's own quit path runs (with its save question). The
// click is given the next time the game looks at the pointer with no button down, so that it is
// never lost in an animation. Closing again after that, before any real click, ends the program
// at once, saving nothing.
void windowClosed() {
    Window& w = win();
    if (w.closeWanted || w.closeReleasePending) return;
    if (w.closesInARow > 0) platform::endProcess(0, "");
    w.closeWanted = true;
}

void giveCloseClick() {
    Window& w = win();
    if (!w.closeWanted || w.buttons != 0) return;
    w.closeWanted = false;
    w.closesInARow = 1;
    w.x = kQuitX;
    w.y = kQuitY;
    w.buttons = 1;
    w.closeReleasePending = true;
}

void closeClickReleased() {
    Window& w = win();
    w.closeReleasePending = false;
    if (!(w.buttons & 1)) return;
    w.buttons &= ~1;
    ++w.releases[0];
    w.releaseX[0] = w.x;
    w.releaseY[0] = w.y;
    w.x = w.mouseX;
    w.y = w.mouseY;
}

bool mouseButton(const SDL_MouseButtonEvent& e) {
    Window& w = win();
    int index = sdl::buttonIndex(e.button);
    if (index < 0) return false;
    sdl::PointerPixel at = sdl::pointerPixelAt(windowPlacement(), e.x, e.y);
    w.x = w.mouseX = at.x;
    w.y = w.mouseY = at.y;
    if (e.type == SDL_MOUSEBUTTONDOWN) {
        w.closesInARow = 0;
        w.buttons |= 1 << index;
        traceLine("press", index);
        return true;
    }
    if (!(w.buttons & 1 << index)) return false;
    w.buttons &= ~(1 << index);
    ++w.releases[index];
    w.releaseX[index] = at.x;
    w.releaseY[index] = at.y;
    return true;
}

bool keyPressed(const SDL_KeyboardEvent& e) {
    bool alt = e.keysym.mod & KMOD_ALT, control = e.keysym.mod & KMOD_CTRL;
    if (sdl::isFullScreenKey(e.keysym.scancode, alt)) {
        if (e.repeat) return false;
        Window& w = win();
        w.fullScreen = !w.fullScreen;
        SDL_SetWindowFullscreen(w.window, w.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        w.needPresent = true;
        return false;
    }
    std::string key = sdl::keystrokeOfKey(e.keysym.scancode, control);
    if (key.empty()) return false;
    win().keys.push_back(key);
    return true;
}

bool textTyped(const SDL_TextInputEvent& e) {
    if (SDL_GetModState() & KMOD_ALT) return false;  // Alt+Enter and the like are ours
    std::vector<std::string> typed = sdl::keystrokesOfText(e.text);
    win().keys.insert(win().keys.end(), typed.begin(), typed.end());
    return !typed.empty();
}

// Takes one event in; true when it is news for the game (a button, a key, a close, a wake).
bool takeEvent(const SDL_Event& e) {
    Window& w = win();
    switch (e.type) {
        case SDL_MOUSEMOTION: {
            sdl::PointerPixel at = sdl::pointerPixelAt(windowPlacement(), e.motion.x, e.motion.y);
            w.mouseX = at.x;
            w.mouseY = at.y;
            if (!w.closeReleasePending) {
                w.x = at.x;
                w.y = at.y;
            }
            return false;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return mouseButton(e.button);
        case SDL_KEYDOWN: return keyPressed(e.key);
        case SDL_TEXTINPUT: return textTyped(e.text);
        case SDL_QUIT: windowClosed(); return true;
        case SDL_WINDOWEVENT: w.needPresent = true; return false;
        default: break;
    }
    if (e.type == w.wakeEvent.load()) {
        w.wakePending = false;
        return true;
    }
    return false;
}

}  // namespace

namespace platform {

void displayOpen() {
    Window& w = win();
    if (w.window) return;
    loadGlyphs();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) fail(std::string("cannot open a window: ") + SDL_GetError());
    openWindow();
    w.raster = std::make_unique<sdl::Raster>();
    SDL_ShowCursor(SDL_DISABLE);
    SDL_StartTextInput();
    w.dumpPath = std::getenv("VOR_SDL_FRAME_DUMP");
    if (const char* trace = std::getenv("VOR_SDL_TRACE")) w.trace = std::fopen(trace, "a");
    w.wakeEvent = SDL_RegisterEvents(1);
    refresh();
}

int pointerDetect() { return 3; }
void pointerSetVisible(bool visible) { win().visible = visible; }
PointerState pointerRead() {
    giveCloseClick();
    return {win().buttons, win().x, win().y};
}

ReleaseReport pointerReadReleases(int button) {
    Window& w = win();
    if (button < 0 || button > 2) return {w.buttons, 0, 0, 0};
    ReleaseReport report{w.buttons, w.releases[button], w.releaseX[button], w.releaseY[button]};
    w.releases[button] = 0;
    return report;
}

void pointerWarp(int x, int y) {
    Window& w = win();
    w.x = w.mouseX = std::clamp(x, 0, 639) / 8 * 8;
    w.y = w.mouseY = std::clamp(y, 0, 199) / 8 * 8;
    if (w.window && SDL_GetMouseFocus() == w.window) {
        sdl::Placement p = windowPlacement();
        SDL_WarpMouseInWindow(w.window, p.x + (w.x + 4) * p.width / 640, p.y + (2 * w.y + 8) * p.height / 400);
    }
}

std::string keyPoll() {
    Window& w = win();
    if (w.keys.empty()) return "";
    std::string key = w.keys.front();
    w.keys.pop_front();
    return key;
}

void waitForInput(int timeoutMs) {
    Window& w = win();
    if (!w.window) return;
    if (w.closeReleasePending) {  // the close's click: press seen by now, release it
        closeClickReleased();
        refresh();
        return;
    }
    double deadline = monotonicSeconds() + std::max(timeoutMs, 0) / 1000.0;
    for (;;) {
        refresh();
        double now = monotonicSeconds();
        double wait = deadline - now;
        if (sdl::anyBlinking(screen.video)) wait = std::min(wait, sdl::secondsToBlinkChange(now) + 0.001);
        int ms = static_cast<int>(std::ceil(std::max(wait, 0.0) * 1000.0));
        SDL_Event event;
        bool got = ms > 0 ? SDL_WaitEventTimeout(&event, ms) != 0 : SDL_PollEvent(&event) != 0;
        if (got && takeEvent(event)) break;
        if (monotonicSeconds() >= deadline) break;
    }
    refresh();
}

void wake() {
    Window& w = win();
    Uint32 type = w.wakeEvent.load();
    if (type == 0 || type == static_cast<Uint32>(-1) || w.wakePending.exchange(true)) return;
    SDL_Event event{};
    event.type = type;
    SDL_PushEvent(&event);
}

void endProcess(int status, const std::string& lastLine) {
    Window& w = win();
    w.wakeEvent = 0;
    if (w.window) {
        SDL_DestroyTexture(w.texture);
        SDL_DestroyRenderer(w.renderer);
        SDL_DestroyWindow(w.window);
    }
    SDL_Quit();
    if (w.trace) std::fclose(w.trace);
    if (!lastLine.empty()) std::printf("%s\n", lastLine.c_str());
    std::fflush(stdout);
    std::exit(status);
}

}  // namespace platform
