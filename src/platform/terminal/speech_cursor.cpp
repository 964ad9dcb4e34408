// The screen-reader setting's refresh and its cursor.
#include "platform/terminal/speech_cursor.h"

#include "platform/terminal/unspoken_picture.h"

namespace terminal {

namespace {
constexpr const char* kCursorHidden = "\x1b[?25l";
constexpr const char* kCursorShown = "\x1b[?25h";
}  // namespace

void withSpeechCursor(ShownScreen& shown, std::vector<std::string>& writes, int row, int column) {
    bool drawn = !writes.empty();
    if (drawn && shown.cursorShown) writes.front().insert(0, kCursorHidden);
    std::string tail = cursorTo(shown, row, column);
    if (drawn || !shown.cursorShown) tail += kCursorShown;
    shown.cursorShown = true;
    if (tail.empty()) return;
    if (drawn) {
        writes.back() += tail;
    } else {
        writes.push_back(std::move(tail));
    }
}

std::vector<std::string> speechRefresh(ShownScreen& shown, Frame& frame, ColourMode mode, int wordsRow, int row,
                                       int column) {
    std::vector<std::string> writes;
    for (const RowSpan& piece : unspokenPieces(shown, frame, wordsRow)) {
        std::string bytes = renderChanges(shown, frame, mode, piece.first, piece.last);
        if (!bytes.empty()) writes.push_back(std::move(bytes));
    }
    if (wordsRow <= platform::kScreenRows) {
        std::string words = renderChanges(shown, frame, mode, wordsRow, platform::kScreenRows);
        if (!words.empty()) writes.push_back(std::move(words));
    }
    if (row > 0) withSpeechCursor(shown, writes, row, column);
    return writes;
}

}  // namespace terminal
