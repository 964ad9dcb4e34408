// The five dice on the board: their frames, selected or not, and their faces.
#include "board/dice.h"

#include <string>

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

struct FrameLook {
    std::string top;
    std::string side;
    std::string bottom;
};

const FrameLook& frameLook(bool selectedLook) {
    static const FrameLook selected{cp437("╔══════╗"), cp437("║"), cp437("╚══════╝")};
    static const FrameLook plain{cp437("┌──────┐"), cp437("│"), cp437("└──────┘")};
    return selectedLook ? selected : plain;
}

}  // namespace

void drawDieFrame(int x, bool selectedLook, int color) {
    const FrameLook& look = frameLook(selectedLook);
    setColors(color, 0);
    moveCursor(7, x);
    printText(look.top);
    for (int row = 8; row <= 10; ++row) {
        moveCursor(row, x);
        printText(look.side);
        moveCursor(row, x + 7);
        printText(look.side);
    }
    moveCursor(11, x);
    printText(look.bottom);
}

void drawDieFace(int x, int value) {
    setColors(0, 7);
    for (int line = 0; line < 3; ++line) {
        moveCursor(8 + line, x + 1);
        printText(kFaces[value >= 1 && value <= 6 ? value : 0][line]);
    }
}

void frameAllDice(int color) {
    for (int x = 39; x <= 71; x += 8) drawDieFrame(x, true, color);
}
