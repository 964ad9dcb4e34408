// The buttons: the press of a main or a small button, and the latching sound switch.
#include "board/buttons.h"

#include <string>

#include "board/click.h"
#include "board/layout.h"
#include "screen/cp437.h"
#include "screen/pointer.h"
#include "screen/sound.h"
#include "screen/text_screen.h"

namespace {

// A button's edges: the light group on top and left when raised, the dark group when pressed.
constexpr int kLight = palette::lightBlue;
constexpr int kDark = palette::black;
constexpr int kRaisedLabel = palette::grey;
constexpr int kPressedLabel = palette::lightGreen;
constexpr int kSmallPressedLabel = palette::white;

struct Piece {
    int row;     // offset from the button's top row
    int column;  // offset from its left column
    std::string text;
    bool lightGroup;  // top-left edge group, else bottom-right
};

// The frame of a button `width` cells wide and three high, on blue: the top-left group (the top
// edge, the left side, the bottom-left corner) in `lightEdge`, the bottom-right group in `darkEdge`.
void drawFrame(int row, int column, int width, int lightEdge, int darkEdge) {
    std::string edge;
    for (int k = 0; k < width - 2; ++k) edge += cp437("─");
    const Piece pieces[] = {
        {0, 0, cp437("┌") + edge, true}, {0, width - 1, cp437("┐"), false},
        {1, 0, cp437("│"), true},        {1, width - 1, cp437("│"), false},
        {2, 0, cp437("└"), true},        {2, 1, edge + cp437("┘"), false},
    };
    for (const Piece& piece : pieces) {
        setColors(piece.lightGroup ? lightEdge : darkEdge, palette::blue);
        moveCursor(row + piece.row, column + piece.column);
        printText(piece.text);
    }
}

void drawLabel(int row, int column, std::string_view label, int color) {
    if (label.empty()) return;
    setColors(color, palette::blue);
    moveCursor(row, column);
    printText(label);
}

// Labels by the button's top-left corner; other places have none.
std::string_view labelAt(int row, int column) {
    struct Label {
        int row;
        int column;
        const char* text;
    };
    static const Label labels[] = {
        {kTopButtonsRow, kRollColumn, " ROLL"},      {kTopButtonsRow, kScoresColumn, "SCORES"},
        {kTopButtonsRow, kQuitColumn, "\x13 QUIT"},  {kBottomButtonsRow, kYesColumn, "+ YES"},
        {kBottomButtonsRow, kNoColumn, " - NO"},     {kBottomButtonsRow, kOopsColumn, "! OOPS"},
        {kBottomButtonsRow, kHelpColumn, "? HELP"},
    };
    for (const Label& label : labels) {
        if (label.row == row && label.column == column) return label.text;
    }
    return {};
}

void drawSmallButton(int column, int lightEdge, int darkEdge, std::string_view label, int labelColor) {
    drawFrame(kSmallButtonRow, column, kSmallButtonWidth, lightEdge, darkEdge);
    drawLabel(kSmallButtonRow + 1, column + 3, label, labelColor);
}

void waitForLetGo() {
    pointerShow();
    waitForRelease();
    pointerHide();
}

}  // namespace

void drawMainButton(int row, int column, int lightEdge, int darkEdge, std::string_view label,
                    int labelColor) {
    drawFrame(row, column, kButtonWidth, lightEdge, darkEdge);
    drawLabel(row + 1, column + 2, label, labelColor);
}

void pressButton(Cell corner) {
    std::string_view label = labelAt(corner.row, corner.column);
    drawMainButton(corner.row, corner.column, kDark, kLight, label, kPressedLabel);
    pointerShow();
    toneEffect(1);
    waitForRelease();
    pointerHide();
    drawMainButton(corner.row, corner.column, kLight, kDark, label, kRaisedLabel);
}

// The small button clicks before the pointer is shown; the main button shows it first.
void pressSmallButton(int column, std::string_view label) {
    drawSmallButton(column, kDark, kLight, label, kSmallPressedLabel);
    toneEffect(1);
    waitForLetGo();
    drawSmallButton(column, kLight, kDark, label, kRaisedLabel);
}

bool soundIsOn() { return soundSwitchLooksOn(readAttr(kSoundLabelRow, kSoundLabelColumn)); }

void toggleSoundSwitch() {
    bool on = soundIsOn();
    drawFrame(kTopButtonsRow, kSoundColumn, kButtonWidth, on ? kLight : kDark, on ? kDark : kLight);
    drawLabel(kSoundLabelRow, kSoundLabelColumn, "\x0e DICE", on ? kRaisedLabel : kPressedLabel);
    if (!on) toneEffect(1);
}
