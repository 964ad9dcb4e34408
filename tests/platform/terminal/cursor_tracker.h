// Where a terminal's cursor is after the bytes a program wrote, and whether it is shown: the moves,
// the printed characters and the show/hide sequences replayed on an 80-column screen.
#pragma once

#include <string>
#include <string_view>

namespace vortest {

struct TerminalCursor {
    int row = 1;
    int column = 1;  // 81: after the last column, the next character goes to the next row
    bool shown = true;
};

// Replays `bytes` from `cursor`: CSI moves (H, f, A, B, C, D), ?25h and ?25l, CR, LF, BS and the
// printed characters (a UTF-8 sequence counts once); every other sequence leaves the cursor alone.
inline TerminalCursor replayCursor(std::string_view bytes, TerminalCursor cursor = {}) {
    for (size_t at = 0; at < bytes.size(); ++at) {
        unsigned char byte = static_cast<unsigned char>(bytes[at]);
        if (byte == 0x1b && at + 1 < bytes.size() && bytes[at + 1] == '[') {
            size_t end = at + 2;
            while (end < bytes.size() && !(bytes[end] >= 0x40 && bytes[end] <= 0x7e)) ++end;
            if (end >= bytes.size()) break;
            std::string params(bytes.substr(at + 2, end - at - 2));
            char final = bytes[end];
            at = end;
            if (params == "?25" && (final == 'h' || final == 'l')) {
                cursor.shown = final == 'h';
                continue;
            }
            if (!params.empty() && params[0] == '?') continue;
            int first = 0, second = 0;
            size_t semicolon = params.find(';');
            if (!params.empty() && params[0] != ';') first = std::stoi(params);
            if (semicolon != std::string::npos && semicolon + 1 < params.size()) second = std::stoi(params.substr(semicolon + 1));
            int count = first > 0 ? first : 1;
            if (final == 'H' || final == 'f') cursor = {first > 0 ? first : 1, second > 0 ? second : 1, cursor.shown};
            if (final == 'A') cursor.row -= count;
            if (final == 'B') cursor.row += count;
            if (final == 'C') cursor.column += count;
            if (final == 'D') cursor.column -= count;
        } else if (byte == 0x1b) {
            ++at;  // a two-byte sequence
        } else if (byte == '\r') {
            cursor.column = 1;
        } else if (byte == '\n') {
            ++cursor.row;
        } else if (byte == '\b') {
            if (cursor.column > 1) --cursor.column;
        } else if (byte >= 0x20 && (byte & 0xC0) != 0x80) {
            if (cursor.column > 80) cursor = {cursor.row + 1, 1, cursor.shown};
            ++cursor.column;
        }
    }
    return cursor;
}

}  // namespace vortest
