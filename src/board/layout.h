// Where everything is on the board, in screen cells (row 1..25, column 1..80), and the looks the
// game reads back from video memory. Every position the game draws at or hit-tests is named here.
#pragma once

#include <cstdint>

#include "platform/palette.h"
#include "platform/platform.h"

// A screen cell: row 1..25, column 1..80.
struct Cell {
    int16_t row = 0;
    int16_t column = 0;
    bool operator==(const Cell&) const = default;
};

// The player's name, centred in the 19 cells from (4, 49); the pointer starts where a driver's reset
// puts it, at the pixel of (13, 41).
constexpr int kBoardNameRow = 4, kBoardNameColumn = 49, kBoardNameWidth = 19;
constexpr int kPointerStartX = platform::kPointerHomeX, kPointerStartY = platform::kPointerHomeY;

// --- The score card ---------------------------------------------------------------------------
// Box (row 1..14, column 1..3) is the two cells from (boxScreenRow(row), boxScreenColumn(column)).
constexpr int boxScreenColumn(int column) { return 5 * column + 17; }   // 22, 27, 32
constexpr int boxScreenRow(int row) { return row <= 6 ? row + 2 : row + 6; }
constexpr int kCardFirstColumn = 22;   // the card's boxes and figures lie in columns 22..33
constexpr int kCardLastColumn = 33;
constexpr int kUpperBoxesFirstRow = boxScreenRow(1);   // 3
constexpr int kUpperBoxesLastRow = boxScreenRow(6);    // 8
constexpr int kLowerBoxesFirstRow = boxScreenRow(7);   // 13
constexpr int kLowerBoxesLastRow = boxScreenRow(14);   // 20
// The figures under each column: sum, bonus and total of the upper boxes, the lower total, the
// upper total again and the column's total, each right-aligned on the box's right cell.
constexpr int kUpperSumRow = 9, kUpperBonusRow = 10, kUpperTotalRow = 11;
constexpr int kLowerTotalRow = 21, kUpperTotalAgainRow = 22, kColumnTotalRow = 23;
// Each line of the card is named in the 16 cells from column 3; the columns' multipliers head them
// on row 2, right-aligned on the boxes like the figures.
constexpr int kCardHeadingRow = 2;
constexpr int kCardNameColumn = 3, kCardNameWidth = 16;
// Row 24: the bonus rolls' points and the grand total.
constexpr int kTotalsRow = 24, kBonusPointsColumn = 54, kGrandTotalColumn = 74;

// --- The dice ---------------------------------------------------------------------------------
// Die 1..5 is framed in rows 7..11 from dieScreenColumn(die), eight cells wide; its face fills
// rows 8..10 from the next column.
constexpr int dieScreenColumn(int die) { return 39 + 8 * (die - 1); }  // 39, 47, 55, 63, 71
constexpr int kDieWidth = 8;
constexpr int kDiceTopRow = 7, kDiceBottomRow = 11;
constexpr int kDieFaceRow = 8;
// A die is selected unless its frame's top-left character is the plain corner.
constexpr int kSelectedDieCorner = 201;  // "╔"
constexpr int kPlainDieCorner = 218;     // "┌"
// After a throw the element of the last action stands past the fifth die.
constexpr int kAfterThrowColumn = dieScreenColumn(5) + kDieWidth;  // 79

// --- The main buttons -------------------------------------------------------------------------
// Two rows of four, each ten cells wide and three high, the label at (row + 1, column + 2).
constexpr int kTopButtonsRow = 12, kBottomButtonsRow = 21;
constexpr int kButtonHeight = 3, kButtonWidth = 10;
constexpr int buttonScreenColumn(int k) { return 39 + 10 * k; }  // k 0..3: 39, 49, 59, 69
constexpr int kButtonsLastColumn = buttonScreenColumn(3) + kButtonWidth - 1;  // 78
constexpr int kRollColumn = buttonScreenColumn(0), kScoresColumn = buttonScreenColumn(1);
constexpr int kSoundColumn = buttonScreenColumn(2), kQuitColumn = buttonScreenColumn(3);
constexpr int kYesColumn = buttonScreenColumn(0), kNoColumn = buttonScreenColumn(1);
constexpr int kOopsColumn = buttonScreenColumn(2), kHelpColumn = buttonScreenColumn(3);
static_assert(platform::kQuitClickRow >= kTopButtonsRow && platform::kQuitClickRow < kTopButtonsRow + kButtonHeight &&
                  platform::kQuitClickColumn >= kQuitColumn && platform::kQuitClickColumn < kQuitColumn + kButtonWidth,
              "the click that asks to quit lands on QUIT");

// The sound switch (the top row's third button) latches; its label's first cell tells on from off.
constexpr int kSoundLabelRow = kTopButtonsRow + 1, kSoundLabelColumn = kSoundColumn + 2;
constexpr int kSoundOnLook = palette::lightGreen + 16 * palette::blue;           // the pressed label: 26
constexpr int kSoundOnImageLook = palette::lightMagenta + 16 * palette::brown;   // as the board image has it: 109
constexpr bool soundSwitchLooksOn(int attribute) {
    return attribute == kSoundOnLook || attribute == kSoundOnImageLook;
}

// --- The help pages -------------------------------------------------------------------------
// Three small buttons, twelve cells wide in rows 23..25, the label at (24, column + 3); a click
// above row 23 is on the page.
constexpr int kSmallButtonRow = 23, kSmallButtonWidth = 12;
constexpr int kHelpPrevColumn = 23, kHelpQuitColumn = 35, kHelpNextColumn = 47;

// --- The message panel ------------------------------------------------------------------------
// Three lines of forty cells from (16, 39), white on blue; the throws-left line at row 20.
constexpr int kPanelFirstRow = 16, kPanelLines = 3, kPanelColumn = 39, kPanelWidth = 40;
constexpr int kRollsLeftRow = 20;

// --- The setup screen -------------------------------------------------------------------------
// The mouse's line: its mark at (2, 4) and its word at (2, 20); the buttons' line: the mark at
// (3, 4), the count at (3, 19); the version at (2, 61). The name field, 19 cells from (5, 44);
// the OK button in rows 4..6, columns 66..71. Without mouse or keyboard the cursor ends at (10, 1).
constexpr int kSetupMouseRow = 2, kSetupButtonsRow = 3, kSetupMarkColumn = 4;
constexpr int kSetupMouseWordColumn = 20, kSetupButtonCountColumn = 19;
constexpr int kSetupVersionRow = 2, kSetupVersionColumn = 61;
constexpr int kNameFieldRow = 5, kNameFieldColumn = 44;
constexpr int kOkTop = 4, kOkLeft = 66, kOkBottom = 6, kOkRight = 71;
constexpr int kSetupEndRow = 10;

// --- The masters screen -----------------------------------------------------------------------
// Entry 1..5 steps down four rows and right six columns: its name (19 cells) from the entry's
// cell, its score 21 columns on, its date 28 columns on.
constexpr int mastersEntryRow(int entry) { return 6 + 4 * (entry - 1); }
constexpr int mastersEntryColumn(int entry) { return 10 + 6 * (entry - 1); }
constexpr int kMastersScoreOffset = 21, kMastersDateOffset = 28;

// --- Over the picture (platform/overlay: drawn by the display, never stored in video memory) -------
// A setting's notice covers the key hint line at the foot of the board; the preview fills a box's two
// cells in a look that no figure of the card has.
constexpr int kNoticeRow = 25;
constexpr int kNoticeLook = palette::yellow + 16 * palette::magenta;
constexpr int kPreviewLook = palette::green + 16 * palette::grey;
