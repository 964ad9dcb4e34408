// Script steps of a player on the board: clicks far enough apart that none is lost, a throw, a box.
#pragma once

#include <vector>

#include "platform/scripted/scripted.h"

namespace vortest {

constexpr double kClickPause = 8.0;  // longer than any throw with its tunes, so no click is lost

inline void clickCell(int row, int column) { scripted::click(row, column, 0, kClickPause); }
inline void roll(const std::vector<int>& faces) {
    scripted::queueDieFaces(faces);
    clickCell(13, 43);
}
inline void clickBox(int row, int column) { clickCell(row <= 6 ? row + 2 : row + 6, 5 * column + 17); }
inline void clickDie(int die) { clickCell(9, 40 + 8 * (die - 1)); }

}  // namespace vortest
