// The key table: keystrokes to the clicks they stand for, and the arrows' walk over the score card.
#include "board/key_table.h"

#include <string>

#include "board/layout.h"
#include "platform/keystrokes.h"

namespace {

constexpr int kBoxRows = 14, kBoxColumns = 3;

// A cell inside each element a key can click (the hit-test and the help viewer find it there).
constexpr int kUpperButtons = kTopButtonsRow + 1, kLowerButtons = kBottomButtonsRow + 1;
constexpr int kHelpButtons = kSmallButtonRow + 1;
constexpr int buttonColumn(int k) { return buttonScreenColumn(k) + 4; }  // k = 0..3 from the left
constexpr int kDieRow = kDiceTopRow + 2;
constexpr int dieColumn(int die) { return dieScreenColumn(die) + 3; }
constexpr KeyAction clickAt(int row, int column) { return {KeyAction::click, row, column, Arrow::up}; }
constexpr KeyAction arrowKey(Arrow arrow) { return {KeyAction::arrow, 0, 0, arrow}; }
constexpr KeyAction settingKey(SettingKey setting) { return {KeyAction::turnSetting, 0, 0, Arrow::up, setting}; }
constexpr KeyAction askKey(AskKey ask) { return {KeyAction::askReader, 0, 0, Arrow::up, SettingKey::preview, ask}; }

constexpr KeyAction kRoll = clickAt(kUpperButtons, buttonColumn(0)), kScores = clickAt(kUpperButtons, buttonColumn(1)),
                    kSound = clickAt(kUpperButtons, buttonColumn(2)), kQuit = clickAt(kUpperButtons, buttonColumn(3)),
                    kYes = clickAt(kLowerButtons, buttonColumn(0)), kNo = clickAt(kLowerButtons, buttonColumn(1)),
                    kOops = clickAt(kLowerButtons, buttonColumn(2)), kHelp = clickAt(kLowerButtons, buttonColumn(3)),
                    kPrev = clickAt(kHelpButtons, kHelpPrevColumn + 5),
                    kHelpQuit = clickAt(kHelpButtons, kHelpQuitColumn + 5),
                    kNext = clickAt(kHelpButtons, kHelpNextColumn + 5);

struct Entry {
    KeyPlace place;
    std::string_view key;  // letters upper case
    KeyAction action;
};

constexpr Entry kTable[] = {
    {KeyPlace::board, "1", clickAt(kDieRow, dieColumn(1))},
    {KeyPlace::board, "2", clickAt(kDieRow, dieColumn(2))},
    {KeyPlace::board, "3", clickAt(kDieRow, dieColumn(3))},
    {KeyPlace::board, "4", clickAt(kDieRow, dieColumn(4))},
    {KeyPlace::board, "5", clickAt(kDieRow, dieColumn(5))},
    {KeyPlace::board, "R", kRoll},
    {KeyPlace::board, keystroke::kSpace, kRoll},
    {KeyPlace::board, "S", kScores},
    {KeyPlace::board, "D", kSound},
    {KeyPlace::board, "Q", kQuit},
    {KeyPlace::board, "Y", kYes},
    {KeyPlace::board, "+", kYes},
    {KeyPlace::board, "N", kNo},
    {KeyPlace::board, "-", kNo},
    {KeyPlace::board, "O", kOops},
    {KeyPlace::board, "!", kOops},
    {KeyPlace::board, keystroke::kBackspace, kOops},
    {KeyPlace::board, "T", {KeyAction::hint, 0, 0, Arrow::up}},
    {KeyPlace::board, "H", kHelp},
    {KeyPlace::board, "?", kHelp},
    {KeyPlace::board, keystroke::kF1, kHelp},
    {KeyPlace::board, keystroke::kUp, arrowKey(Arrow::up)},
    {KeyPlace::board, keystroke::kDown, arrowKey(Arrow::down)},
    {KeyPlace::board, keystroke::kLeft, arrowKey(Arrow::left)},
    {KeyPlace::board, keystroke::kRight, arrowKey(Arrow::right)},
    {KeyPlace::board, keystroke::kEnter, {KeyAction::clickUnderPointer, 0, 0, Arrow::up}},
    {KeyPlace::board, "P", settingKey(SettingKey::preview)},
    {KeyPlace::board, "F", settingKey(SettingKey::quickDice)},
    {KeyPlace::board, "W", askKey(AskKey::turn)},
    {KeyPlace::board, "E", askKey(AskKey::emptyBoxes)},
    {KeyPlace::board, "U", askKey(AskKey::upperSums)},
    {KeyPlace::board, "V", {KeyAction::replay, 0, 0, Arrow::up}},
    // A replay steps by the board's buttons: ROLL the next decision, OOPS the one before, QUIT leaves.
    {KeyPlace::replay, keystroke::kRight, kRoll},
    {KeyPlace::replay, "N", kRoll},
    {KeyPlace::replay, keystroke::kSpace, kRoll},
    {KeyPlace::replay, keystroke::kLeft, kOops},
    {KeyPlace::replay, "P", kOops},
    {KeyPlace::replay, keystroke::kHome, {KeyAction::jump, 0, 0, Arrow::left}},
    {KeyPlace::replay, keystroke::kEnd, {KeyAction::jump, 0, 0, Arrow::right}},
    {KeyPlace::replay, "T", {KeyAction::hint, 0, 0, Arrow::up}},
    {KeyPlace::replay, "Q", kQuit},
    {KeyPlace::replay, keystroke::kEscape, kQuit},
    {KeyPlace::question, "Y", kYes},
    {KeyPlace::question, "+", kYes},
    {KeyPlace::question, "N", kNo},
    {KeyPlace::question, "-", kNo},
    {KeyPlace::help, keystroke::kLeft, kPrev},
    {KeyPlace::help, keystroke::kPageUp, kPrev},
    {KeyPlace::help, "P", kPrev},
    {KeyPlace::help, keystroke::kRight, kNext},
    {KeyPlace::help, keystroke::kPageDown, kNext},
    {KeyPlace::help, "N", kNext},
    {KeyPlace::help, keystroke::kSpace, kNext},
    {KeyPlace::help, keystroke::kEscape, kHelpQuit},
    {KeyPlace::help, "Q", kHelpQuit},
};

int wrap(int value, int count) { return (value - 1 + count) % count + 1; }

CardBox firstEmptyBox(const std::function<bool(const CardBox&)>& isEmpty) {
    for (int column = 1; column <= kBoxColumns; ++column) {
        for (int row = 1; row <= kBoxRows; ++row) {
            if (isEmpty({row, column})) return {row, column};
        }
    }
    return {1, 1};
}

}  // namespace

KeyAction keyAction(KeyPlace place, std::string_view keystroke) {
    if (keystroke.empty()) return {};
    if (place == KeyPlace::masters) return {KeyAction::clickUnderPointer, 0, 0, Arrow::up};
    std::string key(keystroke);
    if (key.size() == 1 && key[0] >= 'a' && key[0] <= 'z') key[0] = static_cast<char>(key[0] - 'a' + 'A');
    for (const Entry& entry : kTable) {
        if (entry.place == place && entry.key == key) return entry.action;
    }
    return {};
}

CardBox boxAtCell(int row, int column) {
    for (int boxColumn = 1; boxColumn <= kBoxColumns; ++boxColumn) {
        int x = boxScreenColumn(boxColumn);
        if (column != x && column != x + 1) continue;
        for (int boxRow = 1; boxRow <= kBoxRows; ++boxRow) {
            if (row == boxScreenRow(boxRow)) return {boxRow, boxColumn};
        }
    }
    return {};
}


CardBox boxAfterArrow(const CardBox& from, Arrow arrow, const std::function<bool(const CardBox&)>& isEmpty) {
    if (from.row == 0) return firstEmptyBox(isEmpty);
    switch (arrow) {
        case Arrow::up: return {wrap(from.row - 1, kBoxRows), from.column};
        case Arrow::down: return {wrap(from.row + 1, kBoxRows), from.column};
        case Arrow::left: return {from.row, wrap(from.column - 1, kBoxColumns)};
        case Arrow::right: return {from.row, wrap(from.column + 1, kBoxColumns)};
    }
    return from;
}
