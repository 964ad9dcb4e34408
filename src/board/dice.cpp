// The five dice on the board: their frames, selected or not, and their faces.
#include "board/dice.h"

#include <string>

#include "board/layout.h"
#include "screen/cp437.h"
#include "screen/text_screen.h"

namespace {

// Rows 8, 9, 10 of each face, value 1..6.
constexpr const char* kFaces[7][3] = {
    {"     ", "     ", "     "},
    {"     ", "  o  ", "     "},
    {"o    ", "     ", "    o"},
    {"o    ", "  o  ", "    o"},
    {"o   o", "     ", "o   o"},
    {"o   o", "  o  ", "o   o"},
    {"o   o", "o   o", "o   o"},
};

// The top-left character of `top` doubles as the die's state: by the rule in board/layout.h, a die
// counts as selected unless that corner is the plain one.
struct FrameLook {
    std::string top;
    std::string side;
    std::string bottom;
};

// Both looks are converted to code page 437 once, on first use, and the returned reference stays
// good for later calls.
const FrameLook& frameLook(bool selectedLook) {
    static const FrameLook selected{cp437("╔══════╗"), cp437("║"), cp437("╚══════╝")};
    static const FrameLook plain{cp437("┌──────┐"), cp437("│"), cp437("└──────┘")};
    return selectedLook ? selected : plain;
}

}  // namespace

void drawDieFrame(int x, bool selectedLook, int color) {
    const FrameLook& look = frameLook(selectedLook);
    setColors(color, palette::black);
    moveCursor(kDiceTopRow, x);
    printText(look.top);
    // Side rows 8..10 only, as the corners belong to the top and bottom strings.
    for (int row = kDiceTopRow + 1; row < kDiceBottomRow; ++row) {
        moveCursor(row, x);
        printText(look.side);
        moveCursor(row, x + kDieWidth - 1);
        printText(look.side);
    }
    moveCursor(kDiceBottomRow, x);
    printText(look.bottom);
}

void drawDieFace(int x, int value) {
    setColors(palette::black, palette::grey);
    for (int line = 0; line < 3; ++line) {
        moveCursor(kDieFaceRow + line, x + 1);
        // A value outside 1..6 takes row 0, the blank face, so the index stays inside the table.
        // For die 1 (x = 39) the face goes to columns 40..44, between the sides at 39 and 46.
        printText(kFaces[value >= 1 && value <= 6 ? value : 0][line]);
    }
}

void frameAllDice(int color) {
    for (int die = 1; die <= 5; ++die) drawDieFrame(dieScreenColumn(die), true, color);
}
