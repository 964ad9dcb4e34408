// What a terminal shows after the program's bytes: the cells' characters, as a player reads them.
#include "platform/terminal/terminal_screen.h"

#include <algorithm>
#include <cstdlib>

namespace vortest {
namespace {

// The numbers of a control sequence's parameters, 0 for an empty one.
std::vector<int> parameters(std::string_view text) {
    std::vector<int> numbers(1, 0);
    for (char c : text) {
        if (c == ';') {
            numbers.push_back(0);
        } else if (c >= '0' && c <= '9') {
            numbers.back() = numbers.back() * 10 + (c - '0');
        }
    }
    return numbers;
}

size_t utf8Length(unsigned char lead) {
    if (lead >= 0xf0) return 4;
    if (lead >= 0xe0) return 3;
    if (lead >= 0xc0) return 2;
    return 1;
}

}  // namespace

TerminalScreen::TerminalScreen(int columns, int rows)
    : columns_(columns), rows_(rows), cells_(static_cast<size_t>(columns * rows), " ") {}

void TerminalScreen::feed(std::string_view bytes) {
    pending_.append(bytes);
    std::string_view rest = pending_;
    while (!rest.empty()) {
        unsigned char c = static_cast<unsigned char>(rest[0]);
        size_t used = 1;
        if (c == 0x1b) {
            used = takeSequence(rest);
        } else if (c == '\r') {
            column_ = 1;
        } else if (c == '\n') {
            row_ = std::min(row_ + 1, rows_);
        } else if (c == '\b') {
            column_ = std::max(column_ - 1, 1);
        } else if (c >= 0x20 && c != 0x7f) {
            used = utf8Length(c);
            if (rest.size() < used) used = 0;
            else put(std::string(rest.substr(0, used)));
        }
        if (used == 0) break;
        rest.remove_prefix(used);
    }
    pending_ = std::string(rest);
}

size_t TerminalScreen::takeSequence(std::string_view bytes) {
    if (bytes.size() < 2) return 0;
    if (bytes[1] != '[') return 2;  // ESC and one character: nothing a page shows
    size_t end = 2;
    while (end < bytes.size() && !(bytes[end] >= 0x40 && bytes[end] <= 0x7e)) ++end;
    if (end == bytes.size()) return 0;
    std::string_view body = bytes.substr(2, end - 2);
    if (!body.empty() && (body[0] == '?' || body[0] == '>' || body[0] == '<')) return end + 1;  // modes
    std::vector<int> numbers = parameters(body);
    switch (bytes[end]) {
        case 'H': case 'f':
            row_ = std::clamp(numbers[0] == 0 ? 1 : numbers[0], 1, rows_);
            column_ = std::clamp(numbers.size() > 1 && numbers[1] != 0 ? numbers[1] : 1, 1, columns_);
            break;
        case 'C':
            column_ = std::min(column_ + std::max(numbers[0], 1), columns_);
            break;
        case 'J':
            if (numbers[0] == 2) cells_.assign(cells_.size(), std::string(1, ' '));
            break;
        default:
            break;  // colours and the rest change no character
    }
    return end + 1;
}

void TerminalScreen::put(std::string glyph) {
    cells_[static_cast<size_t>((row_ - 1) * columns_ + column_ - 1)] = std::move(glyph);
    if (column_ < columns_) ++column_;
}

std::string TerminalScreen::text(int row, int column, int count) const {
    std::string shown;
    for (int at = column; at < column + count && at <= columns_; ++at) shown += cells_[static_cast<size_t>((row - 1) * columns_ + at - 1)];
    return shown;
}

}  // namespace vortest
