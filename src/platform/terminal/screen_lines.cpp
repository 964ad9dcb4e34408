// A side screen's lines, one at a time.
#include "platform/terminal/screen_lines.h"

#include <algorithm>

#include "platform/keystrokes.h"

namespace terminal {

ScreenLines screenLines(const platform::SpokenScreen& screen) {
    ScreenLines read;
    if (screen.screen != "help" && screen.screen != "masters") return read;
    read.lines.push_back(screen.title + ".");
    for (size_t start = 0; start < screen.text.size();) {
        size_t end = std::min(screen.text.find('\n', start), screen.text.size());
        if (end > start) read.lines.push_back(screen.text.substr(start, end - start));
        start = end + 1;
    }
    read.lines.push_back(screen.keys);
    return read;
}

std::optional<std::string> readLine(ScreenLines& read, std::string_view key) {
    if (read.lines.empty()) return std::nullopt;
    int last = static_cast<int>(read.lines.size()) - 1;
    if (key == keystroke::kDown) {
        read.at = std::min(read.at + 1, last);
    } else if (key == keystroke::kUp) {
        read.at = std::max(read.at - 1, 0);
    } else if (key == keystroke::kHome) {
        read.at = 0;
    } else if (key == keystroke::kEnd) {
        read.at = last;
    } else {
        return std::nullopt;
    }
    return read.lines[static_cast<size_t>(read.at)];
}

}  // namespace terminal
