// The plain-words line's cells: the words wrapped at blanks, in code page 437.
#include "platform/terminal/speech_line.h"

#include <algorithm>

#include "platform/glyphs.h"
#include "platform/utf8.h"
#include "platform/video_memory.h"

namespace terminal {

namespace {

constexpr uint8_t kLineLook = 0x0F;  // white on black: plain, and unlike any line of the board
constexpr size_t kWordsWidth = platform::kScreenColumns - 1;  // the last column is the cursor's, after the words

// A character in code page 437; one it lacks as "?".
uint8_t cp437(char32_t point) {
    if (point < 0x80) return static_cast<uint8_t>(point);
    for (int code = 128; code < 256; ++code) {
        if (kCp437ToUnicode[code] == point) return static_cast<uint8_t>(code);
    }
    return '?';
}

// The words' rows, each at most a screen wide but one cell, broken at the last blank that fits.
std::vector<std::vector<uint8_t>> wrapped(const std::string& words) {
    std::vector<uint8_t> text;
    for (size_t at = 0; at < words.size();) text.push_back(cp437(utf8::decode(words, at)));
    std::vector<std::vector<uint8_t>> rows;
    size_t start = 0;
    while (start < text.size() && static_cast<int>(rows.size()) < kSpeechLineRows) {
        size_t end = std::min(text.size(), start + kWordsWidth);
        if (end < text.size()) {
            size_t blank = end;
            while (blank > start && text[blank] != ' ') --blank;
            if (blank > start) end = blank;
        }
        rows.emplace_back(text.begin() + static_cast<long>(start), text.begin() + static_cast<long>(end));
        start = end;
        while (start < text.size() && text[start] == ' ') ++start;
    }
    return rows;
}

}  // namespace

std::vector<platform::OverlayCell> speechLine(const std::string& words, int atLeast) {
    std::vector<std::vector<uint8_t>> rows = wrapped(words);
    if (rows.empty()) return {};
    while (static_cast<int>(rows.size()) < std::min(atLeast, kSpeechLineRows)) rows.insert(rows.begin(), std::vector<uint8_t>{});
    std::vector<platform::OverlayCell> cells;
    int first = platform::kScreenRows - static_cast<int>(rows.size()) + 1;
    for (size_t k = 0; k < rows.size(); ++k) {
        for (int column = 1; column <= platform::kScreenColumns; ++column) {
            size_t at = static_cast<size_t>(column - 1);
            uint8_t character = at < rows[k].size() ? rows[k][at] : ' ';
            cells.push_back({first + static_cast<int>(k), column, character, kLineLook});
        }
    }
    return cells;
}

}  // namespace terminal
