// The SDL window's state, shared by the display and input halves of the SDL program's seam.
#pragma once

#include <SDL.h>

#include <atomic>
#include <setjmp.h>
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "platform/pixels/raster.h"
#include "platform/pointer_model.h"
#include "platform/quit_click.h"
#include "platform/sdl/picture_scale.h"
#include "platform/sdl/window_input.h"

namespace sdlwindow {

struct Window {
    SDL_Window* window = nullptr;
    SDL_Surface* shadow = nullptr;  // the picture in 0xRRGGBB when the window's pixels are not
    pixels::Cp437Glyphs glyphs;
    pixels::CellLooks looks;  // the picture is drawn from these a row at a time, straight into the window's pixels
    sdl::Scaling scaling = sdl::Scaling::fit;
    // The picture's two rows drawn last (the scaler reads two at a time), and which rows they are.
    uint32_t pictureRows[2][platform::kPictureWidth] = {};
    int pictureRowY[2] = {-1, -1};
    int pictureRowNewest = 0;
    bool needPresent = true;  // the whole window is to be drawn again (a new size, an expose)
    // The window's pixels as last drawn into: new ones, or a new size, are drawn whole at once,
    // not only where the picture changed (the resize event that asks for it may come later).
    SDL_Surface* drawnSurface = nullptr;
    int drawnWidth = 0, drawnHeight = 0;
    bool fullScreen = false;
    bool fullScreenByHand = false;  // no window manager to ask: the window itself moved and sized
    SDL_Rect windowed{};            // where it was before that, to go back to
    std::atomic<Uint32> wakeEvent{0};
    std::atomic<bool> wakePending{false};
    // The pointer as the game sees it, and where the real mouse is.
    bool visible = false;
    platform::PointerModel pointer;
    int mouseX = 0, mouseY = 0;
    bool touch = false;  // the last press came from a touch screen
    std::deque<std::string> keys;
    int closesInARow = 0;         // closes since the last real click: a second one saves and ends
    platform::QuitClick quit;     // a close or Ctrl+C: a click on QUIT, or the end at once on setup
    // Test and benchmark hooks.
    const char* dumpPath = nullptr;
    std::FILE* trace = nullptr;
    int frames = 0;
    bool drawnBlinkShown = true;  // what the picture was last drawn with
    int drawnPointerCell = -1;
};

Window& win();
void traceLine(const char* what, int value);  // VOR_SDL_TRACE: "what time value" lines
void windowSize(int& width, int& height);     // the window's size as it is on the screen
void windowSizeChanged();                      // a window event: the size is asked for again
void switchFullScreen();                       // F11, Alt+Enter: full screen or back
sdl::Placement windowPlacement();              // the picture's place in the window as it is now
bool takeEvent(const SDL_Event& e);            // true when the event is news for the game
bool letGoOfQuitClick();                       // lets go of the click that a close gave; false: none held
void installStopSignals();                     // SIGTERM, SIGHUP and SIGINT handled by the game
bool takeInterrupt();                          // a Ctrl+C came since the last call
void requestStop();                            // the game saves and ends as on SIGTERM
// The X server going away ends the game as a hang-up does, instead of Xlib ending the process.
void watchForLostDisplay();
bool displayLost();
// Where the wait goes when the server goes away during it: sigsetjmp on it, then arm it (the one
// non-local jump of the program: sdl_display_lost_seam.cpp says why and what it skips).
sigjmp_buf& lostDisplayEscape();
void armLostDisplayEscape(bool armed);
void waitForEvents(int timeoutMs);  // the wait itself: events until news for the game or the timeout
// An X11 window whose visual takes 0xRRGGBB pixels is drawn a band at a time (sdl_x_picture_seam),
// never through SDL's window surface, which would hold all its pixels.
bool drawsOnX();
sdl::PixelRect presentOnX(const sdl::PictureRow& row, sdl::PixelRect area, const sdl::Placement& p, int width,
                          int height, bool whole);
void sentToX(int width, int height, std::vector<uint8_t>& rgb);  // what was sent, for the frame dump

}  // namespace sdlwindow
