// The pointer module over the seam: whether a mouse is there, showing it, reading it, moving it.
#pragma once

#include "platform/platform.h"

// Every call does nothing (and reads no button) until pointerReset has found a mouse.
int pointerReset();
// No mouse, but a keyboard: the pointer works on without buttons, drawn where the arrows put it,
// from the middle of the screen.
void pointerForKeyboard();
void pointerShow();
void pointerHide();
platform::PointerState pointerState();
platform::ReleaseReport pointerReleases(int button);
void pointerMoveTo(int x, int y);
// The arrow keys' move: the drawn pointer only, the mouse stays where it is.
void pointerPlace(int x, int y);

// The cell (1-based) of a pixel coordinate, rounded half to even as the game always has.
int pixelToCell(int pixel);

// Tests: back to no pointer driver.
void resetPointer();
