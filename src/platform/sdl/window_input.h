// The window's geometry and input: whole-multiple scaling, pointer positions, keys as the game's codes.
#pragma once

#include <string>
#include <vector>

#include "platform/video_memory.h"

namespace sdl {

// Where the 640x400 picture lies in a window (or output) of the given size.
struct Placement {
    int x = 0, y = 0, width = platform::kPictureWidth, height = platform::kPictureHeight;
};
// The largest whole multiple that fits, centred; a window smaller than 640x400 gets the picture
// shrunk to fit with its aspect kept.
Placement placeScreen(int windowWidth, int windowHeight);
// The whole multiple for a new window on a desktop area of this size (at least 1).
int windowScaleFor(int areaWidth, int areaHeight);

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
// The keystrokes of a piece of text input (UTF-8): one byte each, the code page 437 code for
// characters beyond ASCII, and an extended key with scan code 0 for characters it lacks.
std::vector<std::string> keystrokesOfText(const char* typed);

}  // namespace sdl
