// The pointer module: the seam's pointer, used only once a driver has been found.
#include "screen/pointer.h"

#include <cmath>

namespace {

bool driverPresent = false;

}  // namespace

int pointerReset() {
    int buttons = platform::pointerDetect();
    if (buttons > 0) driverPresent = true;
    return buttons;
}

void pointerShow() {
    if (driverPresent) platform::pointerSetVisible(true);
}

void pointerForKeyboard() {
    driverPresent = true;
    platform::pointerWarp(platform::kPointerHomeX, platform::kPointerHomeY);
}

void pointerHide() {
    if (driverPresent) platform::pointerSetVisible(false);
}

platform::PointerState pointerState() {
    if (!driverPresent) return {};
    return platform::pointerRead();
}

platform::ReleaseReport pointerReleases(int button) {
    if (!driverPresent) return {};
    return platform::pointerReadReleases(button);
}

void pointerMoveTo(int x, int y) {
    if (driverPresent) platform::pointerWarp(x, y);
}

void pointerPlace(int x, int y) {
    if (driverPresent) platform::pointerPlace(x, y);
}

int pixelToCell(int pixel) { return static_cast<int>(std::nearbyint(pixel / 8.0 + 1.0)); }

void resetPointer() { driverPresent = false; }
