// The window's geometry and input: the picture's place and size, pointer positions, keys as the game's codes.
#pragma once

#include <string>
#include <vector>

#include "platform/video_memory.h"

namespace sdl {

// Where the 640x400 picture lies in a window (or output) of the given size.
struct Placement {
    int x = 0, y = 0, width = platform::kPictureWidth, height = platform::kPictureHeight;
};
// How the picture is sized: as large as fits with its aspect kept (drawn sharp, picture_scale.h),
// or by whole multiples alone, every picture pixel a square of window pixels.
enum class Scaling { fit, wholeMultiples };
// The picture centred in the window at the largest size that fits (the largest whole multiple, with
// `wholeMultiples`); a window smaller than 640x400 gets the picture shrunk to fit, aspect kept.
Placement placeScreen(int windowWidth, int windowHeight, Scaling scaling = Scaling::fit);
struct WindowSize {
    int width = 640, height = 400;
};
// The size of a new window on a desktop area of this size: the picture as large as fits beside the
// window manager's frame, never below 640x400.
WindowSize windowSizeFor(int areaWidth, int areaHeight, Scaling scaling = Scaling::fit);

// A window position as a text-mode driver reports it: the top-left pixel of the cell under it
// in the 640x200 space, x = 8 (column - 1), y = 8 (row - 1). Positions off the picture are
// taken to its nearest edge.
struct PointerPixel {
    int x = 0, y = 0;
};
PointerPixel pointerPixelAt(const Placement& placement, int windowX, int windowY);

// The bit of the button mask for an SDL button number (1 left, 2 middle, 3 right); -1 for others.
int buttonIndex(int sdlButton);

// The keystroke of a key press given by its USB usage code (SDL's scancode), or "" when the key
// gives none of its own (letters and other text come as text input; modifiers give nothing).
std::string keystrokeOfKey(int usage, bool control);
// Whether a key press switches full screen (F11, or Alt with Enter).
bool isFullScreenKey(int usage, bool alt);
// Whether a key press switches between the fitted picture and whole multiples (F10).
constexpr bool isScalingKey(int usage) { return usage == 67; }
// The keystrokes of a piece of text input (UTF-8): one byte each, the code page 437 code for
// characters beyond ASCII, and an extended key with scan code 0 for characters it lacks.
std::vector<std::string> keystrokesOfText(const char* typed);

}  // namespace sdl
