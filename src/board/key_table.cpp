// The key table: keystrokes to the clicks they stand for, and the arrows' walk over the score card.
#include "board/key_table.h"

#include <algorithm>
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

// What the keys do, in words (board/key_table.h); the keys that share one are one control.
constexpr KeyWords kDieWords{"Die", "a die", "1-5 dice"};
constexpr KeyWords kRollWords{"ROLL", "", "R roll"};
constexpr KeyWords kScoresWords{"SCORES", "", ""};
constexpr KeyWords kSoundWords{"Dice sound", "the dice sound", ""};
constexpr KeyWords kQuitWords{"QUIT", "", "Q quit"};
constexpr KeyWords kYesWords{"YES", "", ""};
constexpr KeyWords kNoWords{"NO", "", ""};
constexpr KeyWords kOopsWords{"OOPS", "", ""};
constexpr KeyWords kHintWords{"hint",
                              "a hint: the coach marks the dice to throw again and points to ROLL, or points to "
                              "the box to score; it never throws or scores itself; T again on the same throw: "
                              "the coach looks deeper (any key stops it)",
                              "T hint"};
constexpr KeyWords kHelpWords{"HELP", "", ""};
constexpr KeyWords kArrowWords{"move the pointer", "move the pointer from box to box over the card", ""};
constexpr KeyWords kEnterWords{"click where the pointer is", "a click where the pointer is: it scores the box the arrows chose",
                               "arrows, Enter score"};
constexpr KeyWords kPreviewWords{"preview", "preview: an empty box shows what the dice would score there (on/off)",
                                 "P preview"};
constexpr KeyWords kQuickDiceWords{"quick dice", "quick dice: a throw in half a second (on/off)", "F quick dice"};
constexpr KeyWords kAskTurnWords{"the turn", "say where the turn stands: the dice, the throws left, the dice marked", ""};
constexpr KeyWords kAskEmptyBoxesWords{"empty boxes", "say the empty boxes of the column under the pointer", ""};
constexpr KeyWords kAskUpperSumsWords{"sums against 63", "say the upper sums against 63, column by column", ""};
constexpr KeyWords kReplayWords{"replay", "replay your last finished game on the board", ""};
constexpr KeyWords kReplayNextWords{"next", "the next decision", ""};
constexpr KeyWords kReplayBackWords{"back", "the decision before", ""};
constexpr KeyWords kReplayFirstWords{"first", "the first decision", ""};
constexpr KeyWords kReplayLastWords{"last", "the last decision", ""};
constexpr KeyWords kReplayCoachWords{"the coach's choice", "", ""};
constexpr KeyWords kReplayLeaveWords{"leave", "back to the board", ""};
constexpr KeyWords kPrevWords{"Prev", "back", ""};
constexpr KeyWords kNextWords{"Next", "on", ""};
constexpr KeyWords kHelpQuitWords{"Quit", "back to the game", ""};

struct Entry {
    KeyPlace place;
    std::string_view key;  // letters upper case
    KeyAction action;
    const KeyWords& words;
};

constexpr Entry kTable[] = {
    {KeyPlace::board, "1", clickAt(kDieRow, dieColumn(1)), kDieWords},
    {KeyPlace::board, "2", clickAt(kDieRow, dieColumn(2)), kDieWords},
    {KeyPlace::board, "3", clickAt(kDieRow, dieColumn(3)), kDieWords},
    {KeyPlace::board, "4", clickAt(kDieRow, dieColumn(4)), kDieWords},
    {KeyPlace::board, "5", clickAt(kDieRow, dieColumn(5)), kDieWords},
    {KeyPlace::board, "R", kRoll, kRollWords},
    {KeyPlace::board, keystroke::kSpace, kRoll, kRollWords},
    {KeyPlace::board, "S", kScores, kScoresWords},
    {KeyPlace::board, "D", kSound, kSoundWords},
    {KeyPlace::board, "Q", kQuit, kQuitWords},
    {KeyPlace::board, "Y", kYes, kYesWords},
    {KeyPlace::board, "+", kYes, kYesWords},
    {KeyPlace::board, "N", kNo, kNoWords},
    {KeyPlace::board, "-", kNo, kNoWords},
    {KeyPlace::board, "O", kOops, kOopsWords},
    {KeyPlace::board, "!", kOops, kOopsWords},
    {KeyPlace::board, keystroke::kBackspace, kOops, kOopsWords},
    {KeyPlace::board, "T", {KeyAction::hint, 0, 0, Arrow::up}, kHintWords},
    {KeyPlace::board, "H", kHelp, kHelpWords},
    {KeyPlace::board, "?", kHelp, kHelpWords},
    {KeyPlace::board, keystroke::kF1, kHelp, kHelpWords},
    {KeyPlace::board, keystroke::kUp, arrowKey(Arrow::up), kArrowWords},
    {KeyPlace::board, keystroke::kDown, arrowKey(Arrow::down), kArrowWords},
    {KeyPlace::board, keystroke::kLeft, arrowKey(Arrow::left), kArrowWords},
    {KeyPlace::board, keystroke::kRight, arrowKey(Arrow::right), kArrowWords},
    {KeyPlace::board, keystroke::kEnter, {KeyAction::clickUnderPointer, 0, 0, Arrow::up}, kEnterWords},
    {KeyPlace::board, "P", settingKey(SettingKey::preview), kPreviewWords},
    {KeyPlace::board, "F", settingKey(SettingKey::quickDice), kQuickDiceWords},
    {KeyPlace::board, "W", askKey(AskKey::turn), kAskTurnWords},
    {KeyPlace::board, "E", askKey(AskKey::emptyBoxes), kAskEmptyBoxesWords},
    {KeyPlace::board, "U", askKey(AskKey::upperSums), kAskUpperSumsWords},
    {KeyPlace::board, "V", {KeyAction::replay, 0, 0, Arrow::up}, kReplayWords},
    // A replay steps by the board's buttons: ROLL the next decision, OOPS the one before, QUIT leaves.
    {KeyPlace::replay, keystroke::kRight, kRoll, kReplayNextWords},
    {KeyPlace::replay, "N", kRoll, kReplayNextWords},
    {KeyPlace::replay, keystroke::kSpace, kRoll, kReplayNextWords},
    {KeyPlace::replay, keystroke::kLeft, kOops, kReplayBackWords},
    {KeyPlace::replay, "P", kOops, kReplayBackWords},
    {KeyPlace::replay, keystroke::kHome, {KeyAction::jump, 0, 0, Arrow::left}, kReplayFirstWords},
    {KeyPlace::replay, keystroke::kEnd, {KeyAction::jump, 0, 0, Arrow::right}, kReplayLastWords},
    {KeyPlace::replay, "T", {KeyAction::hint, 0, 0, Arrow::up}, kReplayCoachWords},
    {KeyPlace::replay, "Q", kQuit, kReplayLeaveWords},
    {KeyPlace::replay, keystroke::kEscape, kQuit, kReplayLeaveWords},
    {KeyPlace::question, "Y", kYes, kYesWords},
    {KeyPlace::question, "+", kYes, kYesWords},
    {KeyPlace::question, "N", kNo, kNoWords},
    {KeyPlace::question, "-", kNo, kNoWords},
    {KeyPlace::help, keystroke::kLeft, kPrev, kPrevWords},
    {KeyPlace::help, keystroke::kPageUp, kPrev, kPrevWords},
    {KeyPlace::help, "P", kPrev, kPrevWords},
    {KeyPlace::help, keystroke::kRight, kNext, kNextWords},
    {KeyPlace::help, keystroke::kPageDown, kNext, kNextWords},
    {KeyPlace::help, "N", kNext, kNextWords},
    {KeyPlace::help, keystroke::kSpace, kNext, kNextWords},
    {KeyPlace::help, keystroke::kEscape, kHelpQuit, kHelpQuitWords},
    {KeyPlace::help, "Q", kHelpQuit, kHelpQuitWords},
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

std::vector<KeyControl> keyControls(KeyPlace place) {
    std::vector<KeyControl> controls;
    for (const Entry& entry : kTable) {
        if (entry.place != place) continue;
        auto same = [&entry](const KeyControl& control) { return control.words == &entry.words; };
        auto known = std::find_if(controls.begin(), controls.end(), same);
        if (known == controls.end()) {
            controls.push_back({{entry.key}, entry.action, &entry.words});
        } else {
            known->keys.push_back(entry.key);
        }
    }
    return controls;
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
