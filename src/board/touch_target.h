// Taps: a finger is wider than a box, so a tap beside an element counts for it.
#pragma once

#include <functional>

#include "board/target.h"

// What the hit-test `hit` gives at `at`; where that is nothing, the element of a cell next to `at`
// (sideways, up, down or corner to corner) that is nearer to the tap than any other element is.
// Distances are those of the picture: a cell is twice as high as it is wide.
Target nearestTarget(Cell at, const std::function<Target(int row, int column)>& hit);
// The board's element for a press at `at`: the exact hit-test for the mouse and the keys, the
// nearest element for a tap.
Target pressTarget(Cell at, bool tapped);
