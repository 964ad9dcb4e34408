// The window's size as the X server has it, and full screen. With no window manager, SDL takes a
// full-screen request as done and reports the screen's size, though the window kept its own; so
// there the window is moved to the screen's origin and sized to it instead, and the picture and the
// mouse follow the real size.
#include <algorithm>

#include "platform/sdl/sdl_window.h"

#include <SDL_syswm.h>  // last: Xlib's macros
#include <X11/Xatom.h>

namespace sdlwindow {
namespace {

struct Size {
    int width = 0, height = 0;
    bool known = false;
};
Size shown;

bool serverSize(SDL_Window* window, int& width, int& height) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes)) return false;
    width = attributes.width;
    height = attributes.height;
    return width > 0 && height > 0;
}

}  // namespace

void windowSizeChanged() { shown.known = false; }

void windowSize(int& width, int& height) {
    SDL_Window* window = win().window;
    if (!shown.known) {
        if (!serverSize(window, shown.width, shown.height)) SDL_GetWindowSize(window, &shown.width, &shown.height);
        shown.known = true;
    }
    width = shown.width;
    height = shown.height;
}

namespace {

// Whether a window manager runs that honours a full-screen request (EWMH's _NET_WM_STATE_FULLSCREEN);
// true away from X, where SDL's own request is the way.
bool managerDoesFullScreen(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    Display* x = info.info.x11.display;
    Atom supported = XInternAtom(x, "_NET_SUPPORTED", True), wanted = XInternAtom(x, "_NET_WM_STATE_FULLSCREEN", True);
    if (supported == None || wanted == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool found = false;
    if (XGetWindowProperty(x, DefaultRootWindow(x), supported, 0, 4096, False, XA_ATOM, &type, &format, &count, &after,
                           &data) == Success && data && format == 32) {
        const Atom* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count && !found; ++i) found = atoms[i] == wanted;
    }
    if (data) XFree(data);
    return found;
}

// With no manager to ask, full screen is the window at the origin of its screen, of its size.
void fillScreenByHand(Window& w) {
    if (w.fullScreen) {
        SDL_GetWindowPosition(w.window, &w.windowed.x, &w.windowed.y);
        SDL_GetWindowSize(w.window, &w.windowed.w, &w.windowed.h);
        SDL_Rect screen{0, 0, w.windowed.w, w.windowed.h};
        SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(w.window), 0), &screen);
        SDL_SetWindowPosition(w.window, screen.x, screen.y);
        SDL_SetWindowSize(w.window, screen.w, screen.h);
    } else {
        SDL_SetWindowSize(w.window, w.windowed.w, w.windowed.h);
        SDL_SetWindowPosition(w.window, w.windowed.x, w.windowed.y);
    }
}

}  // namespace

void switchFullScreen() {
    Window& w = win();
    w.fullScreen = !w.fullScreen;
    if (w.fullScreen) w.fullScreenByHand = !managerDoesFullScreen(w.window);
    if (w.fullScreenByHand) fillScreenByHand(w);
    else SDL_SetWindowFullscreen(w.window, w.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    windowSizeChanged();
    w.needPresent = true;
}

}  // namespace sdlwindow
