// The pointer as a text-mode mouse driver keeps it, shared by every backend.
#include "platform/pointer_model.h"

#include <algorithm>

#include "platform/video_memory.h"

namespace platform {

void PointerModel::moveToPixel(int pixelX, int pixelY) {
    x = std::clamp(pixelX, 0, kPointerWidth - 1) / kPointerCellPixels * kPointerCellPixels;
    y = std::clamp(pixelY, 0, kPointerHeight - 1) / kPointerCellPixels * kPointerCellPixels;
}

void PointerModel::moveToCell(int row, int column) {
    moveToPixel(kPointerCellPixels * (std::clamp(column, 1, kScreenColumns) - 1),
                kPointerCellPixels * (std::clamp(row, 1, kScreenRows) - 1));
}

int PointerModel::cellIndex() const { return y / kPointerCellPixels * kScreenColumns + x / kPointerCellPixels; }

void PointerModel::press(int button) { buttons |= 1 << button; }

bool PointerModel::release(int button) {
    if ((buttons & (1 << button)) == 0) return false;
    buttons &= ~(1 << button);
    ++releases[button];
    releaseX[button] = x;
    releaseY[button] = y;
    return true;
}

ReleaseReport PointerModel::takeReleases(int button) {
    if (button < 0 || button > 2) return {buttons, 0, 0, 0};
    ReleaseReport report{buttons, releases[button], releaseX[button], releaseY[button]};
    releases[button] = 0;
    return report;
}

}  // namespace platform
