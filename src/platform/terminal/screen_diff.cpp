// The bytes that bring the terminal from the cells it shows to the cells wanted, with few sequences.
#include "platform/terminal/screen_diff.h"

#include "platform/utf8.h"

namespace terminal {
namespace {

constexpr int kColumns = 80;

std::string cursorPosition(int row, int column, const PageOffset& offset) {
    row += offset.rows;
    column += offset.columns;
    std::string move = "\x1b[";
    if (row != 1 || column != 1) move += std::to_string(row);
    if (column != 1) {
        move += ';';
        move += std::to_string(column);
    }
    move += 'H';
    return move;
}

std::string cursorForward(int count) {
    std::string move = "\x1b[";
    if (count != 1) move += std::to_string(count);
    move += 'C';
    return move;
}

// The cells between the cursor and `column` sent again, when they are cheaper than a move: they are
// up to date and drawn in the pen's colours. Empty when that does not pay.
std::string gapRewrite(const ShownScreen& shown, int row, int column, size_t limit) {
    std::string bytes;
    for (int at = shown.column; at < column; ++at) {
        const CellLook& look = shown.cells[(row - 1) * kColumns + at - 1];
        if (look.foreground != shown.penForeground || look.background != shown.penBackground) return {};
        if (shown.encoding.charset != Charset::utf8 && look.glyph >= 0x7F) return {};  // not worth the switches
        utf8::append(bytes, look.glyph);
        if (bytes.size() >= limit) return {};
    }
    return bytes;
}

void moveTo(std::string& out, ShownScreen& shown, int row, int column) {
    if (shown.row == row && shown.column == column) return;
    leaveGraphics(out, shown.encoding, shown.inGraphics);  // a rewrite of the gap is plain text
    std::string move = cursorPosition(row, column, shown.offset);
    if (shown.row == row && shown.column > 0 && shown.column < column) {
        std::string forward = cursorForward(column - shown.column);
        if (forward.size() < move.size()) move = forward;
        std::string rewrite = gapRewrite(shown, row, column, move.size());
        if (!rewrite.empty()) move = rewrite;
    }
    out += move;
    shown.row = row;
    shown.column = column;
}

void drawCell(std::string& out, ShownScreen& shown, int cell, const CellLook& look, ColourMode mode) {
    int row = cell / kColumns + 1, column = cell % kColumns + 1;
    moveTo(out, shown, row, column);
    appendPenChange(out, mode, shown.penForeground, shown.penBackground, look.foreground, look.background);
    shown.penForeground = look.foreground;
    shown.penBackground = look.background;
    appendGlyph(out, look.glyph, shown.encoding, shown.inGraphics);
    shown.cells[cell] = look;
    shown.known[cell] = true;
    // After the last column the terminal waits to wrap; where its cursor is depends on the terminal.
    shown.column = column == kColumns ? 0 : column + 1;
    if (column == kColumns) shown.row = 0;
}

}  // namespace

void forgetShown(ShownScreen& shown) {
    PageOffset offset = shown.offset;
    GlyphEncoding encoding = shown.encoding;
    shown = ShownScreen{};
    shown.offset = offset;
    shown.encoding = encoding;
}

std::string renderChanges(ShownScreen& shown, const Frame& wanted, ColourMode mode, int firstRow, int lastRow) {
    std::string out;
    for (int cell = (firstRow - 1) * platform::kScreenColumns; cell < lastRow * platform::kScreenColumns; ++cell) {
        if (shown.known[cell] && shown.cells[cell] == wanted.cells[cell]) continue;
        drawCell(out, shown, cell, wanted.cells[cell], mode);
    }
    leaveGraphics(out, shown.encoding, shown.inGraphics);  // whatever comes next is plain text
    return out;
}

std::string cursorTo(ShownScreen& shown, int row, int column) {
    std::string out;
    moveTo(out, shown, row, column);
    return out;
}

}  // namespace terminal
