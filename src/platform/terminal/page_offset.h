// Where the 80x25 page sits in a terminal larger than it: in the middle, rounded to the top left.
#pragma once

#include <algorithm>

#include "platform/video_memory.h"

namespace terminal {

struct PageOffset {
    int rows = 0;     // terminal rows above row 1
    int columns = 0;  // terminal columns left of column 1
};

constexpr PageOffset pageOffsetFor(int columns, int rows) {
    return {std::max(rows - platform::kScreenRows, 0) / 2, std::max(columns - platform::kScreenColumns, 0) / 2};
}

}  // namespace terminal
