// The key table: each key's click lands on the element it names, letters in either case, other keys
// mean nothing; the arrows' walk over the score card.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/game_state.h"
#include "board/key_table.h"
#include "board/layout.h"
#include "board/target.h"
#include "platform/keystrokes.h"

namespace {

using keystroke::extended;

// A key clicks the element that the hit-test finds under its cell.
struct BoardKey {
    std::string keys;  // each byte a keystroke of its own
    int code;          // target code of the element clicked
    int targetX;       // the element's left column
};

const BoardKey kBoardKeys[] = {
    {"1", kTargetDie, 39},     {"2", kTargetDie, 47},          {"3", kTargetDie, 55},
    {"4", kTargetDie, 63},     {"5", kTargetDie, 71},          {"Rr ", kTargetRoll, 39},
    {"Ss", kTargetScores, 49}, {"Dd", kTargetSound, 59},       {"Qq", kTargetQuit, 69},
    {"Yy+", kTargetYes, 39},   {"Nn-", kTargetNo, 49},         {"Oo!\b", kTargetOops, 59},
    {"Hh?", kTargetHelp, 69},
};

Target clicked(const KeyAction& action) {
    return action.kind == KeyAction::click ? hitTest(action.row, action.column) : Target{-1, 0, 0, {}};
}

TEST(KeyTable, BoardKeysClickTheirElements) {
    for (const BoardKey& key : kBoardKeys) {
        for (char byte : key.keys) {
            SCOPED_TRACE(testing::Message() << "key " << int(byte));
            Target target = clicked(keyAction(KeyPlace::board, std::string(1, byte)));
            EXPECT_EQ(target.code, key.code);
            EXPECT_EQ(target.cell.column, key.targetX);
        }
    }
    EXPECT_EQ(clicked(keyAction(KeyPlace::board, keystroke::kF1)).code, kTargetHelp);
}

TEST(KeyTable, EnterClicksUnderThePointerAndArrowsMoveIt) {
    EXPECT_EQ(keyAction(KeyPlace::board, "\r").kind, KeyAction::clickUnderPointer);
    const std::pair<std::string_view, Arrow> arrows[] = {
        {keystroke::kUp, Arrow::up}, {keystroke::kDown, Arrow::down},
        {keystroke::kLeft, Arrow::left}, {keystroke::kRight, Arrow::right}};
    for (const auto& [keys, arrow] : arrows) {
        KeyAction action = keyAction(KeyPlace::board, keys);
        EXPECT_EQ(action.kind, KeyAction::arrow);
        EXPECT_EQ(action.direction, arrow);
    }
}

// At a question only the answers count; every other key of the board means nothing there.
TEST(KeyTable, QuestionsTakeOnlyYesAndNo) {
    for (char byte : std::string("Yy+")) EXPECT_EQ(clicked(keyAction(KeyPlace::question, std::string(1, byte))).code, kTargetYes);
    for (char byte : std::string("Nn-")) EXPECT_EQ(clicked(keyAction(KeyPlace::question, std::string(1, byte))).code, kTargetNo);
    for (std::string key : {"1", "r", " ", "s", "d", "q", "o", "!", "\b", "h", "?", "\r", "\x1b"}) {
        EXPECT_EQ(keyAction(KeyPlace::question, key).kind, KeyAction::none) << int(key[0]);
    }
    for (std::string_view key : {keystroke::kF1, keystroke::kUp, keystroke::kLeft, keystroke::kPageDown}) {
        EXPECT_EQ(keyAction(KeyPlace::question, key).kind, KeyAction::none) << int(key[1]);
    }
}

// The small button of the help viewer whose columns hold a key's click (on rows 23..25).
std::string helpButtonOf(const KeyAction& action) {
    if (action.kind != KeyAction::click || action.row < 23 || action.row > 25) return "";
    if (action.column >= 23 && action.column <= 34) return "Prev";
    if (action.column >= 35 && action.column <= 46) return "Quit";
    if (action.column >= 47 && action.column <= 58) return "Next";
    return "";
}

TEST(KeyTable, HelpPagesPrevNextAndQuit) {
    struct HelpKey {
        std::string key;
        const char* button;
    };
    const HelpKey keys[] = {
        {std::string(keystroke::kLeft), "Prev"},  {std::string(keystroke::kPageUp), "Prev"},
        {"P", "Prev"}, {"p", "Prev"},
        {std::string(keystroke::kRight), "Next"}, {std::string(keystroke::kPageDown), "Next"},
        {"N", "Next"}, {"n", "Next"}, {" ", "Next"},
        {"\x1b", "Quit"}, {"Q", "Quit"}, {"q", "Quit"},
        {"\r", ""}, {"h", ""}, {"1", ""}, {std::string(keystroke::kUp), ""}, {std::string(keystroke::kF1), ""},
    };
    for (const HelpKey& key : keys) {
        SCOPED_TRACE(testing::Message() << "key " << int(key.key[0]) << " " << int(key.key.back()));
        EXPECT_EQ(helpButtonOf(keyAction(KeyPlace::help, key.key)), key.button);
    }
}

// T asks for the coach's hint on the board and clicks nothing; elsewhere it means nothing.
TEST(KeyTable, TheHintKeyIsTheBoardsAlone) {
    for (std::string key : {"T", "t"}) {
        EXPECT_EQ(keyAction(KeyPlace::board, key).kind, KeyAction::hint);
        EXPECT_EQ(keyAction(KeyPlace::question, key).kind, KeyAction::none);
        EXPECT_EQ(keyAction(KeyPlace::help, key).kind, KeyAction::none);
    }
}

// V replays the last finished game from the board. In a replay the keys step by the board's buttons:
// ROLL the next decision, OOPS the one before, QUIT leaves; Home and End jump, T shows the coach's choice.
TEST(KeyTable, AReplayStepsByTheBoardsButtons) {
    for (std::string key : {"V", "v"}) {
        EXPECT_EQ(keyAction(KeyPlace::board, key).kind, KeyAction::replay);
        EXPECT_EQ(keyAction(KeyPlace::question, key).kind, KeyAction::none);
    }
    struct ReplayKey {
        std::string_view key;
        int code;  // the button clicked, or -1 for no click
        KeyAction::Kind kind;
    } keys[] = {
        {keystroke::kRight, kTargetRoll, KeyAction::click}, {"n", kTargetRoll, KeyAction::click},
        {keystroke::kSpace, kTargetRoll, KeyAction::click}, {keystroke::kLeft, kTargetOops, KeyAction::click},
        {"p", kTargetOops, KeyAction::click},               {"q", kTargetQuit, KeyAction::click},
        {keystroke::kEscape, kTargetQuit, KeyAction::click}, {"t", -1, KeyAction::hint},
        {keystroke::kHome, -1, KeyAction::jump},            {keystroke::kEnd, -1, KeyAction::jump},
        {"r", -1, KeyAction::none},                         {"1", -1, KeyAction::none},
        {keystroke::kEnter, -1, KeyAction::none},           {"v", -1, KeyAction::none},
    };
    for (const ReplayKey& k : keys) {
        SCOPED_TRACE(testing::Message() << "key " << int(k.key[0]) << " " << int(k.key.back()));
        KeyAction action = keyAction(KeyPlace::replay, k.key);
        EXPECT_EQ(action.kind, k.kind);
        EXPECT_EQ(clicked(action).code, k.code);
    }
    EXPECT_EQ(keyAction(KeyPlace::replay, keystroke::kHome).direction, Arrow::left) << "the first decision";
    EXPECT_EQ(keyAction(KeyPlace::replay, keystroke::kEnd).direction, Arrow::right) << "the last";
}

TEST(KeyTable, MastersScreenTakesAnyKeyAsAClick) {
    for (std::string key : {"a", "\r", "\x1b", " ", "Q", "\x7f"}) {
        EXPECT_EQ(keyAction(KeyPlace::masters, key).kind, KeyAction::clickUnderPointer);
    }
    EXPECT_EQ(keyAction(KeyPlace::masters, keystroke::kDown).kind, KeyAction::clickUnderPointer);
}

const std::pair<std::string_view, SettingKey> kSettingKeys[] = {{"Pp", SettingKey::preview}, {"Ff", SettingKey::quickDice}};

// P and F turn a setting over on the board; at a question, on the help pages, they do not.
TEST(KeyTable, SettingKeysTurnTheirSettingOnTheBoardAlone) {
    for (const auto& [keys, setting] : kSettingKeys) {
        for (char byte : keys) {
            SCOPED_TRACE(byte);
            KeyAction action = keyAction(KeyPlace::board, std::string(1, byte));
            EXPECT_EQ(action.kind, KeyAction::turnSetting);
            EXPECT_EQ(action.setting, setting);
            EXPECT_NE(keyAction(KeyPlace::question, std::string(1, byte)).kind, KeyAction::turnSetting);
            EXPECT_NE(keyAction(KeyPlace::help, std::string(1, byte)).kind, KeyAction::turnSetting);
        }
    }
}

TEST(KeyTable, TheScreenReadersKeysAskItOnTheBoardAlone) {
    const std::pair<char, AskKey> asks[] = {{'W', AskKey::turn}, {'e', AskKey::emptyBoxes}, {'U', AskKey::upperSums}};
    for (const auto& [byte, ask] : asks) {
        SCOPED_TRACE(byte);
        KeyAction action = keyAction(KeyPlace::board, std::string(1, byte));
        EXPECT_EQ(action.kind, KeyAction::askReader);
        EXPECT_EQ(action.ask, ask);
        EXPECT_EQ(keyAction(KeyPlace::question, std::string(1, byte)).kind, KeyAction::none);
        EXPECT_NE(keyAction(KeyPlace::help, std::string(1, byte)).kind, KeyAction::askReader);
    }
}

TEST(KeyTable, OtherKeysMeanNothingOnTheBoard) {
    std::set<char> used;
    for (const BoardKey& key : kBoardKeys) used.insert(key.keys.begin(), key.keys.end());
    for (const auto& setting : kSettingKeys) used.insert(setting.first.begin(), setting.first.end());
    for (int byte = 1; byte < 256; ++byte) {
        if (used.count(static_cast<char>(byte)) || std::string_view("\rTtVvWwEeUu").find(static_cast<char>(byte)) != std::string_view::npos)
            continue;
        EXPECT_EQ(keyAction(KeyPlace::board, std::string(1, static_cast<char>(byte))).kind, KeyAction::none) << byte;
    }
    for (int scan : {0, 60, 71, 73, 79, 81, 82, 83, 133, 134}) {
        EXPECT_EQ(keyAction(KeyPlace::board, extended(scan)).kind, KeyAction::none) << "scan " << scan;
    }
    EXPECT_EQ(keyAction(KeyPlace::board, "").kind, KeyAction::none);
}

TEST(KeyTable, BoxesAtCellsAndBack) {
    struct Cell {
        int row, column;
        CardBox box;
    };
    const Cell cells[] = {
        {3, 22, {1, 1}},  {3, 23, {1, 1}},   {8, 33, {6, 3}},  {13, 27, {7, 2}}, {20, 32, {14, 3}},
        {9, 22, {0, 0}},  {12, 22, {0, 0}},  {3, 24, {0, 0}},  {3, 21, {0, 0}},  {21, 22, {0, 0}},
        {13, 41, {0, 0}}, {2, 27, {0, 0}},
    };
    for (const Cell& cell : cells) {
        SCOPED_TRACE(testing::Message() << cell.row << "," << cell.column);
        EXPECT_EQ(boxAtCell(cell.row, cell.column), cell.box);
        if (cell.box.row == 0) continue;
        int row = boxScreenRow(cell.box.row), column = boxScreenColumn(cell.box.column);
        EXPECT_EQ(boxAtCell(row, column), cell.box);
        Target target = hitTest(row, column);  // a box to the hit-test too
        EXPECT_GE(target.code, 1);
        EXPECT_EQ(target.row, cell.box.row);
        EXPECT_EQ(target.column, cell.box.column);
    }
}

TEST(KeyTable, ArrowsWalkTheCardWrappingAtItsEdges) {
    auto anyEmpty = [](const CardBox&) { return true; };
    struct Step {
        CardBox from;
        Arrow arrow;
        CardBox to;
    };
    const Step steps[] = {
        {{6, 1}, Arrow::down, {7, 1}},   {{7, 2}, Arrow::up, {6, 2}},     {{1, 1}, Arrow::up, {14, 1}},
        {{14, 3}, Arrow::down, {1, 3}},  {{5, 1}, Arrow::left, {5, 3}},   {{5, 3}, Arrow::right, {5, 1}},
        {{9, 2}, Arrow::right, {9, 3}},  {{9, 2}, Arrow::left, {9, 1}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << step.from.row << "," << step.from.column);
        EXPECT_EQ(boxAfterArrow(step.from, step.arrow, anyEmpty), step.to);
    }
}

// Off the card, any arrow goes to the first empty box by columns: Ones to Chance, then the next column.
TEST(KeyTable, FirstArrowOffTheCardFindsTheFirstEmptyBox) {
    struct Card {
        std::set<std::pair<int, int>> filled;
        CardBox first;
    };
    std::set<std::pair<int, int>> firstColumn, allButLast;
    for (int row = 1; row <= 14; ++row) firstColumn.insert({row, 1});
    for (int column = 1; column <= 3; ++column) {
        for (int row = 1; row <= 14; ++row) allButLast.insert({row, column});
    }
    allButLast.erase({14, 3});
    std::set<std::pair<int, int>> all = allButLast;
    all.insert({14, 3});
    const Card cards[] = {
        {{}, {1, 1}},
        {{{1, 1}, {2, 1}, {3, 2}}, {3, 1}},
        {firstColumn, {1, 2}},
        {allButLast, {14, 3}},
        {all, {1, 1}},
    };
    for (const Card& card : cards) {
        auto isEmpty = [&](const CardBox& box) { return !card.filled.count({box.row, box.column}); };
        for (Arrow arrow : {Arrow::up, Arrow::down, Arrow::left, Arrow::right}) {
            EXPECT_EQ(boxAfterArrow({}, arrow, isEmpty), card.first) << card.filled.size() << " filled";
        }
    }
}

}  // namespace
