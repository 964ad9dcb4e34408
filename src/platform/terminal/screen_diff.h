// The bytes that bring the terminal from the cells it shows to the cells wanted, with few sequences.
#pragma once

#include <string>

#include "platform/terminal/cell_look.h"
#include "platform/terminal/colour.h"
#include "platform/terminal/glyph_encoding.h"
#include "platform/terminal/page_offset.h"

namespace terminal {

// What the terminal shows, as far as this program knows it.
struct ShownScreen {
    CellLook cells[kCells];
    bool known[kCells] = {};
    int row = 0;  // the terminal's cursor, 1-based; 0 when not known
    int column = 0;
    int penForeground = -1;  // -1 when not known
    int penBackground = -1;
    bool cursorShown = false;  // the terminal's cursor is visible (the screen-reader setting)
    PageOffset offset;  // where the page sits on the terminal; rows and columns above count from it
    GlyphEncoding encoding;  // what the terminal decodes; kept, as the offset is, when all else is forgotten
    bool inGraphics = false; // its line-drawing set is on
};

// Nothing shown is known any more (after the terminal was cleared or resized); the offset and the
// encoding stay.
void forgetShown(ShownScreen& shown);

// The bytes that show `wanted`, sending only the cells that differ from `shown`, which is brought up to date.
// Cursor moves are left out between neighbouring cells and SGR sequences are sent only when the colour changes.
// Only the rows firstRow..lastRow (1-based) when given.
std::string renderChanges(ShownScreen& shown, const Frame& wanted, ColourMode mode, int firstRow = 1,
                          int lastRow = platform::kScreenRows);

// The bytes that move the terminal's cursor to the page's cell (row, column); `shown` is brought up to date.
std::string cursorTo(ShownScreen& shown, int row, int column);

}  // namespace terminal
