// The pointer module: the seam's pointer, used only once a driver has been found.
#include "screen/pointer.h"

#include <cmath>

namespace {

// For the program: whether setup found a mouse (or took the keyboard's pointer).
struct PointerRecord {
    bool driverPresent = false;
};
PointerRecord pointer;

}  // namespace

int pointerReset() {
    int buttons = platform::pointerDetect();
    if (buttons > 0) pointer.driverPresent = true;
    return buttons;
}

void pointerShow() {
    if (pointer.driverPresent) platform::pointerSetVisible(true);
}

void pointerForKeyboard() {
    pointer.driverPresent = true;
    platform::pointerWarp(platform::kPointerHomeX, platform::kPointerHomeY);
}

void pointerHide() {
    if (pointer.driverPresent) platform::pointerSetVisible(false);
}

platform::PointerState pointerState() {
    if (!pointer.driverPresent) return {};
    return platform::pointerRead();
}

platform::ReleaseReport pointerReleases(int button) {
    if (!pointer.driverPresent) return {};
    return platform::pointerReadReleases(button);
}

void pointerMoveTo(int x, int y) {
    if (pointer.driverPresent) platform::pointerWarp(x, y);
}

void pointerPlace(int x, int y) {
    if (pointer.driverPresent) platform::pointerPlace(x, y);
}

int pixelToCell(int pixel) { return static_cast<int>(std::nearbyint(pixel / 8.0 + 1.0)); }

void resetPointer() { pointer = PointerRecord{}; }
