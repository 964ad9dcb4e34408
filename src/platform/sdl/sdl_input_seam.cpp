// The SDL program's mouse and keyboard: events into the pointer state and keystrokes, the close.
#include <algorithm>

#include "platform/platform.h"
#include "platform/settings.h"
#include "platform/sdl/sdl_window.h"
#include "platform/type_ahead.h"

namespace sdlwindow {
namespace {

// Closing the window asks to quit as Ctrl+C does (platform/quit_click.h), so the game's own quit
// path runs (with its save question). Closing again after its click, before any real click, ends the
// program as a hang-up does: an unfinished game is saved without asking.
void windowClosed() {
    Window& w = win();
    if (w.quit.wanted || w.quit.held) return;
    if (w.closesInARow > 0) {  // the player insists: what is unfinished is saved
        requestStop();
        return;
    }
    w.quit.ask();
}

}  // namespace

// The click's button goes up and the pointer goes back to the mouse, which the click left alone.
bool letGoOfQuitClick() {
    Window& w = win();
    if (!w.quit.letGo(w.pointer)) return false;
    w.pointer.moveToPixel(w.mouseX, w.mouseY);
    return true;
}

namespace {

bool mouseButton(const SDL_MouseButtonEvent& e) {
    Window& w = win();
    int index = sdl::buttonIndex(e.button);
    if (index < 0) return false;
    sdl::PointerPixel at = sdl::pointerPixelAt(windowPlacement(), e.x, e.y);
    w.mouseX = at.x;
    w.mouseY = at.y;
    w.pointer.moveToPixel(at.x, at.y);
    if (e.type == SDL_MOUSEBUTTONDOWN) {
        w.touch = e.which == SDL_TOUCH_MOUSEID;
        w.closesInARow = 0;
        w.pointer.press(index);
        traceLine("press", index);
        return true;
    }
    return w.pointer.release(index);
}

// F10: whole multiples or the fitted picture, kept in the settings for the next start.
void switchScaling() {
    Window& w = win();
    bool whole = settings::switchWholeMultiples(w.scaling == sdl::Scaling::wholeMultiples);
    w.scaling = whole ? sdl::Scaling::wholeMultiples : sdl::Scaling::fit;
    w.needPresent = true;
}

bool keyPressed(const SDL_KeyboardEvent& e) {
    bool alt = e.keysym.mod & KMOD_ALT, control = e.keysym.mod & KMOD_CTRL;
    if (sdl::isFullScreenKey(e.keysym.scancode, alt)) {
        if (!e.repeat) switchFullScreen();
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
            if (!w.quit.held) w.pointer.moveToPixel(at.x, at.y);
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
        if (takeInterrupt()) w.quit.ask();  // Ctrl+C
        return true;
    }
    return false;
}

}  // namespace sdlwindow

namespace platform {

using namespace sdlwindow;

int pointerDetect() { return 3; }
bool keyboardPresent() { return true; }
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
// A Ctrl+C not taken in yet when setup ends still ends the program: it is not held over to the board.
void closeEndsAtOnce(bool atOnce) {
    Window& w = win();
    if (!atOnce && takeInterrupt()) w.quit.ask();
    w.quit.endsAtOnce = atOnce;
}
bool pageTextShown() { return false; }  // no page around the screen
void showPageText(const std::string&, bool) {}
void pointerSetVisible(bool visible) { win().visible = visible; }
PointerState pointerRead() {
    Window& w = win();
    if (w.quit.give(w.pointer)) w.closesInARow = 1;
    return w.pointer.state();
}

ReleaseReport pointerReadReleases(int button) { return win().pointer.takeReleases(button); }

// The mouse goes to the middle of the pointer's cell in the picture (a glyph is twice as high as
// the pointer's cell).
void pointerWarp(int x, int y) {
    Window& w = win();
    w.pointer.moveToPixel(x, y);
    w.mouseX = w.pointer.x;
    w.mouseY = w.pointer.y;
    if (w.window && !displayLost() && SDL_GetMouseFocus() == w.window) {
        sdl::Placement p = windowPlacement();
        int pictureX = w.pointer.x + kGlyphWidth / 2;
        int pictureY = w.pointer.y / kPointerCellPixels * kGlyphHeight + kGlyphHeight / 2;
        SDL_WarpMouseInWindow(w.window, p.x + pictureX * p.width / kPictureWidth, p.y + pictureY * p.height / kPictureHeight);
    }
}

// The mouse itself stays: a warp's motion event could arrive after the next arrow's place.
void pointerPlace(int x, int y) { win().pointer.moveToPixel(x, y); }

std::string keyPoll() {
    Window& w = win();
    if (w.keys.empty() || hangUpRequested()) return "";  // a stop comes before any key still queued
    std::string key = w.keys.front();
    w.keys.pop_front();
    return key;
}

}  // namespace platform
