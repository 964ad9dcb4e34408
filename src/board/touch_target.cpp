// Taps: the element of the nearest cell within one cell of the tap, when no other is as near.
#include "board/touch_target.h"

#include <vector>

#include "board/layout.h"

namespace {

constexpr int kCellWidth = 1, kCellHeight = 2;  // the picture's 8x16 pixels a cell, in 8 pixel units

struct Candidate {
    Target target;
    int distance = 0;  // squared
};

}  // namespace

Target nearestTarget(Cell at, const std::function<Target(int row, int column)>& hit) {
    Target exact = hit(at.row, at.column);
    if (exact.code != kTargetNothing) return exact;
    std::vector<Candidate> near;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            int row = at.row + dy, column = at.column + dx;
            if ((dx == 0 && dy == 0) || row < 1 || row > 25 || column < 1 || column > 80) continue;
            Target target = hit(row, column);
            if (target.code == kTargetNothing) continue;
            int distance = dx * dx * kCellWidth * kCellWidth + dy * dy * kCellHeight * kCellHeight;
            bool known = false;
            for (Candidate& c : near) {
                if (!(c.target == target)) continue;
                known = true;
                if (distance < c.distance) c.distance = distance;
            }
            if (!known) near.push_back({target, distance});
        }
    }
    const Candidate* best = nullptr;
    bool tied = false;
    for (const Candidate& c : near) {
        if (best && c.distance == best->distance) tied = true;
        if (!best || c.distance < best->distance) {
            best = &c;
            tied = false;
        }
    }
    return best && !tied ? best->target : Target{};
}

namespace {

// Where a player aims to read, not to press: the card's heading, figure and section rows, and the
// message panel in its frame. A tap there is hit-tested exactly.
bool readingCell(Cell at) {
    bool onCard = at.column <= kCardLastColumn + 1;
    bool cardLabel = at.row == kCardHeadingRow || (at.row >= kUpperSumRow && at.row < kLowerBoxesFirstRow) ||
                     (at.row > kLowerBoxesLastRow && at.row <= kColumnTotalRow);
    bool inPanel = at.row >= kPanelFirstRow - 1 && at.row <= kPanelFirstRow + kPanelLines &&
                   at.column >= kPanelColumn - 1 && at.column <= kPanelColumn + kPanelWidth;
    return (onCard && cardLabel) || inPanel;
}

}  // namespace

Target pressTarget(Cell at, bool tapped) {
    return tapped && !readingCell(at) ? nearestTarget(at, hitTest) : hitTest(at.row, at.column);
}
