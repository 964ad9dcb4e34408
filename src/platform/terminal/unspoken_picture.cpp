// The picture's unseen marks for a reader of a terminal's new text.
#include "platform/terminal/unspoken_picture.h"

#include <algorithm>

namespace terminal {

namespace {

constexpr int kColumns = platform::kScreenColumns;
constexpr char32_t kMark = U'~';
constexpr int kPieceCells = 400;  // changed cells in one write at most, but for its first row's

int cellOf(int row, int column) { return (row - 1) * kColumns + column - 1; }
int pictureRows(int wordsRow) { return std::min(wordsRow - 1, platform::kScreenRows); }

CellLook unseen(char32_t glyph, const CellLook& cell) { return {glyph, cell.background, cell.background}; }
bool isUnseenMark(const CellLook& cell) { return cell.glyph == kMark && cell.foreground == cell.background; }
bool isMarked(const Frame& frame, int row) { return isUnseenMark(frame.cells[cellOf(row, 1)]); }

bool textChanged(const ShownScreen& shown, const Frame& frame, int cell) {
    return !shown.known[cell] || shown.cells[cell].glyph != frame.cells[cell].glyph;
}

// The row's cells that differ from `shown`, and whether any of them in its text.
int changedCells(const ShownScreen& shown, const Frame& frame, int row, bool& text) {
    int count = 0;
    for (int cell = cellOf(row, 1); cell <= cellOf(row, kColumns); ++cell) {
        if (shown.known[cell] && shown.cells[cell] == frame.cells[cell]) continue;
        ++count;
        text = text || textChanged(shown, frame, cell);
    }
    return count;
}

// Turns over an unseen blank cell of `row` after its first (a mark where the terminal shows one
// there, else a blank); false when the row has none.
bool turnOver(const ShownScreen& shown, Frame& frame, int row) {
    for (int column = kColumns; column > 1; --column) {
        int cell = cellOf(row, column);
        if (frame.cells[cell].glyph != U' ' && !isUnseenMark(frame.cells[cell])) continue;
        bool markShown = shown.known[cell] && shown.cells[cell].glyph == kMark;
        frame.cells[cell] = unseen(markShown ? U' ' : kMark, frame.cells[cell]);
        return true;
    }
    return false;
}

// A piece whose new text is within rows first..last: where it would not run on into a marked row,
// a cell turned over below it (or above it), and the piece widened to take it in.
void runOnIntoMarkedRow(const ShownScreen& shown, Frame& frame, int rows, int first, int last, RowSpan& piece) {
    for (int row = first + 1; row <= last; ++row) {
        if (isMarked(frame, row)) return;
    }
    for (int row = last + 1; row <= rows; ++row) {
        if (isMarked(frame, row) && turnOver(shown, frame, row)) {
            piece.last = std::max(piece.last, row);
            return;
        }
    }
    for (int row = first; row >= 2; --row) {
        if (isMarked(frame, row) && turnOver(shown, frame, row - 1)) {
            piece.first = std::min(piece.first, row - 1);
            return;
        }
    }
}

}  // namespace

void markPicture(const ShownScreen& shown, Frame& frame, int wordsRow) {
    for (int row = 1; row <= pictureRows(wordsRow); ++row) {
        for (int column = 1; column <= kColumns; ++column) {
            int index = cellOf(row, column);
            CellLook& cell = frame.cells[index];
            if (cell.glyph != U' ') continue;
            if (column == 1) {
                cell = unseen(kMark, cell);
            } else if (shown.known[index] && isUnseenMark(shown.cells[index]) && shown.cells[index].background == cell.background) {
                cell = shown.cells[index];
            }
        }
    }
}

std::vector<RowSpan> unspokenPieces(const ShownScreen& shown, Frame& frame, int wordsRow) {
    std::vector<RowSpan> pieces;
    int rows = pictureRows(wordsRow);
    int cells = 0, first = 0, last = 0;  // the open piece's changed cells, and the rows of its new text
    auto close = [&] {
        if (first != 0) runOnIntoMarkedRow(shown, frame, rows, first, last, pieces.back());
        cells = first = last = 0;
    };
    for (int row = 1; row <= rows; ++row) {
        bool text = false;
        int changed = changedCells(shown, frame, row, text);
        if (changed == 0) continue;
        if (cells > 0 && cells + changed > kPieceCells) close();
        if (cells == 0) pieces.push_back({row, row});
        pieces.back().last = std::max(pieces.back().last, row);
        cells += changed;
        if (text && first == 0) first = row;
        if (text) last = row;
    }
    if (cells > 0) close();
    return pieces;
}

bool pictureTextChanged(const ShownScreen& shown, const Frame& frame, int wordsRow) {
    for (int cell = 0; cell < cellOf(pictureRows(wordsRow) + 1, 1); ++cell) {
        if (textChanged(shown, frame, cell)) return true;
    }
    return false;
}

}  // namespace terminal
