// The hit-test of a press on the board, by the positions of board/layout.h.
#include "board/target.h"

namespace {

Target boxTarget(int16_t row, int16_t column) {
    int16_t code = row <= 6 ? int16_t{kTargetUpperBox} : static_cast<int16_t>(kTargetUpperBox + 1 + row - 7);
    return {code, row, column, {static_cast<int16_t>(boxScreenRow(row)), static_cast<int16_t>(boxScreenColumn(column))}};
}

Target hitScoreCard(int row, int column) {
    for (int16_t boxColumn = 1; boxColumn <= 3; ++boxColumn) {
        int left = boxScreenColumn(boxColumn);
        if (column != left && column != left + 1) continue;
        for (int16_t boxRow = 1; boxRow <= 14; ++boxRow) {
            if (row == boxScreenRow(boxRow)) return boxTarget(boxRow, boxColumn);
        }
    }
    return {};
}

Target hitDice(int column) {
    for (int die = 1; die <= 5; ++die) {
        int left = dieScreenColumn(die);
        if (column >= left && column < left + kDieWidth) {
            return {kTargetDie, 0, 0, {kDiceTopRow, static_cast<int16_t>(left)}};
        }
    }
    return {};
}

bool onButtonRow(int row, int buttonsRow) { return row >= buttonsRow && row < buttonsRow + kButtonHeight; }

Target hitButtons(int row, int column) {
    bool top = onButtonRow(row, kTopButtonsRow);
    int16_t buttonsRow = top ? kTopButtonsRow : kBottomButtonsRow;
    int16_t firstCode = top ? kTargetRoll : kTargetYes;
    for (int k = 0; k <= 3; ++k) {
        int left = buttonScreenColumn(k);
        if (column >= left && column < left + kButtonWidth) {
            return {static_cast<int16_t>(firstCode + k), 0, 0, {buttonsRow, static_cast<int16_t>(left)}};
        }
    }
    return {};
}

}  // namespace

Target hitTest(int row, int column) {
    if (column >= kCardFirstColumn && column <= kCardLastColumn) {
        Target box = hitScoreCard(row, column);
        if (box.code != kTargetNothing) return box;
    }
    if (row >= kDiceTopRow && row <= kDiceBottomRow) {
        Target die = hitDice(column);
        if (die.code != kTargetNothing) return die;
    }
    bool onButtons = onButtonRow(row, kTopButtonsRow) || onButtonRow(row, kBottomButtonsRow);
    if (column >= buttonScreenColumn(0) && column <= kButtonsLastColumn && onButtons) return hitButtons(row, column);
    return {};
}
