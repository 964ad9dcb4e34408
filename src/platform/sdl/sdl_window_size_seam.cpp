// The window's size as the X server has it. With no window manager, SDL takes a full-screen
// request as done and reports the screen's size, though the window kept its own; the picture and
// the mouse follow the real one. Xlib is SDL's own, looked up at run time.
#include <dlfcn.h>

#include "platform/sdl/sdl_window.h"

#include <SDL_syswm.h>  // last: Xlib's macros

namespace sdlwindow {
namespace {

using GetAttributes = Status (*)(Display*, ::Window, XWindowAttributes*);

struct Size {
    int width = 0, height = 0;
    bool known = false;
};
Size shown;

GetAttributes getAttributes() {
    static GetAttributes found = [] {
        void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
        return x11 ? reinterpret_cast<GetAttributes>(dlsym(x11, "XGetWindowAttributes")) : nullptr;
    }();
    return found;
}

bool serverSize(SDL_Window* window, int& width, int& height) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 || !getAttributes()) return false;
    XWindowAttributes attributes{};
    if (!getAttributes()(info.info.x11.display, info.info.x11.window, &attributes)) return false;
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

}  // namespace sdlwindow
