// A side screen's text read a line at a time with the screen-reader setting, as the page reads it:
// Up and Down to the line after and before, Home and End to the first and the last; the title is the
// first line and the keys the last. Pure.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/spoken_screen.h"

namespace terminal {

struct ScreenLines {
    std::vector<std::string> lines;
    int at = 0;  // the line told last; the title when the screen comes
};

// The lines of a side screen (help, the masters); none for another screen.
ScreenLines screenLines(const platform::SpokenScreen& screen);

// The line `key` takes the reading to, which becomes the one told; none when `key` is none of
// those keys or there are no lines.
std::optional<std::string> readLine(ScreenLines& lines, std::string_view key);

}  // namespace terminal
