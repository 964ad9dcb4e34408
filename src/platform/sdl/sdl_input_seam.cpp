// The SDL program's mouse and keyboard: events into the pointer state and keystrokes, the close.
#include <algorithm>

#include "platform/platform.h"
#include "platform/settings.h"
#include "platform/sdl/sdl_window.h"
#include "platform/type_ahead.h"

namespace sdlwindow {
namespace {

// Where a close of the window clicks, as the pointer's pixel.
constexpr int kQuitX = 8 * (platform::kQuitClickColumn - 1), kQuitY = 8 * (platform::kQuitClickRow - 1);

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

}  // namespace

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

namespace {

bool mouseButton(const SDL_MouseButtonEvent& e) {
    Window& w = win();
    int index = sdl::buttonIndex(e.button);
    if (index < 0) return false;
    sdl::PointerPixel at = sdl::pointerPixelAt(windowPlacement(), e.x, e.y);
    w.x = w.mouseX = at.x;
    w.y = w.mouseY = at.y;
    if (e.type == SDL_MOUSEBUTTONDOWN) {
        w.touch = e.which == SDL_TOUCH_MOUSEID;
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

// F10: whole multiples or the fitted picture, kept in the settings for the next start.
void switchScaling() {
    Window& w = win();
    bool whole = w.scaling != sdl::Scaling::wholeMultiples;
    w.scaling = whole ? sdl::Scaling::wholeMultiples : sdl::Scaling::fit;
    settings::setOn(settings::kWholeMultiples, whole);
    (void)settings::writeSettings();  // not kept, it still holds for this run
    w.needPresent = true;
}

bool keyPressed(const SDL_KeyboardEvent& e) {
    bool alt = e.keysym.mod & KMOD_ALT, control = e.keysym.mod & KMOD_CTRL;
    if (sdl::isFullScreenKey(e.keysym.scancode, alt)) {
        if (e.repeat) return false;
        Window& w = win();
        w.fullScreen = !w.fullScreen;
        SDL_SetWindowFullscreen(w.window, w.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        windowSizeChanged();
        w.needPresent = true;
        return false;
    }
    if (sdl::isScalingKey(e.keysym.scancode)) {
        if (!e.repeat) switchScaling();
        return false;
    }
    std::string key = sdl::keystrokeOfKey(e.keysym.scancode, control);
    if (key.empty()) return false;
    platform::admitKey(win().keys, key);
    return true;
}

bool textTyped(const SDL_TextInputEvent& e) {
    if (SDL_GetModState() & KMOD_ALT) return false;  // Alt+Enter and the like are ours
    std::vector<std::string> typed = sdl::keystrokesOfText(e.text);
    for (const std::string& key : typed) platform::admitKey(win().keys, key);
    return !typed.empty();
}

}  // namespace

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
        case SDL_WINDOWEVENT:
            windowSizeChanged();
            w.needPresent = true;
            return false;
        default: break;
    }
    if (e.type == w.wakeEvent.load()) {
        w.wakePending = false;
        if (takeInterrupt() && !w.closeReleasePending) w.closeWanted = true;  // Ctrl+C: a click on QUIT
        return true;
    }
    return false;
}

}  // namespace sdlwindow

namespace platform {

using namespace sdlwindow;

int pointerDetect() { return 3; }
bool keyboardPresent() { return true; }
void playerNameChosen(const std::string&) {}  // PLAYER.CFG is the player's own file
bool pointerTouched() { return win().touch; }

// An input method's window (an on-screen keyboard's, too) goes beside the field.
void textFieldAt(int row, int column, int width) {
    Window& w = win();
    if (!w.window || width <= 0) return;
    sdl::Placement p = windowPlacement();
    SDL_Rect field{p.x + (column - 1) * 8 * p.width / 640, p.y + (row - 1) * 16 * p.height / 400,
                   width * 8 * p.width / 640, 16 * p.height / 400};
    SDL_SetTextInputRect(&field);
}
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

// The mouse itself stays: a warp's motion event could arrive after the next arrow's place.
void pointerPlace(int x, int y) {
    Window& w = win();
    w.x = std::clamp(x, 0, 639) / 8 * 8;
    w.y = std::clamp(y, 0, 199) / 8 * 8;
}

std::string keyPoll() {
    Window& w = win();
    if (w.keys.empty() || hangUpRequested()) return "";  // a stop comes before any key still queued
    std::string key = w.keys.front();
    w.keys.pop_front();
    return key;
}

}  // namespace platform
