// The pointer as a text-mode mouse driver keeps it, one model for every backend: the top-left pixel
// of the pointer's cell, the buttons held, and each button's releases since the game last asked.
#pragma once

#include "platform/platform.h"
#include "platform/video_memory.h"

namespace platform {

struct PointerModel {
    int buttons = 0;  // bit 0 left, bit 1 right, bit 2 middle: set while held
    int x = 0;        // 0..632, a multiple of 8
    int y = 0;        // 0..192
    int releases[3] = {};  // by button, since the last takeReleases
    int releaseX[3] = {};
    int releaseY[3] = {};

    // To the cell of pixel (pixelX, pixelY) of the pointer space, kept on the screen.
    void moveToPixel(int pixelX, int pixelY);
    // To cell (row, column), 1-based, kept on the screen.
    void moveToCell(int row, int column);
    void press(int button);
    // The button goes up where the pointer is; false when it was not down.
    bool release(int button);
    PointerState state() const { return {buttons, x, y}; }
    // The pointer's cell as an index into the page, (row - 1) * 80 + (column - 1).
    int cellIndex() const;
    // The releases of `button` (0..2; any other has none) since the last call, with the last one's place.
    ReleaseReport takeReleases(int button);
};

}  // namespace platform
