// The screen-reader setting's cursor around the bytes of a refresh.
#include "platform/terminal/speech_cursor.h"

namespace terminal {

namespace {
constexpr const char* kCursorHidden = "\x1b[?25l";
constexpr const char* kCursorShown = "\x1b[?25h";
}  // namespace

std::string withSpeechCursor(ShownScreen& shown, const std::string& changes, int row, int column) {
    std::string out;
    bool drawn = !changes.empty();
    if (drawn && shown.cursorShown) out += kCursorHidden;
    out += changes;
    out += cursorTo(shown, row, column);
    if (drawn || !shown.cursorShown) out += kCursorShown;
    shown.cursorShown = true;
    return out;
}

}  // namespace terminal
