// The message panel: the fixed messages with their tunes, the questions, and the commentary.
#include "board/messages.h"

#include "board/screen_reader.h"

#include <string>

#include "board/buttons.h"
#include "board/click.h"
#include "board/dice.h"
#include "board/layout.h"
#include "board/touch_target.h"
#include "core/game_state.h"
#include "core/score_rules.h"
#include "screen/pointer.h"
#include "screen/sound.h"
#include "screen/text_screen.h"

namespace {

// The panel's lines, white on blue; an empty line changes nothing.
void printPanel(const char* const lines[kPanelLines]) {
    setColors(palette::white, palette::blue);
    for (int k = 0; k < kPanelLines; ++k) {
        moveCursor(kPanelFirstRow + k, kPanelColumn);
        if (lines[k] != nullptr) printText(lines[k], true);
    }
}

void printGreeting() {
    std::string hello = "Hello, ";
    hello.append(game.playerName);
    hello.push_back('.');
    const PanelText& greeting = kMessages[kMessageGreeting].text;
    const char* lines[3] = {hello.c_str(), greeting.lines[1], greeting.lines[2]};
    printPanel(lines);
}

// The remark the state of the game calls for; every rule that holds replaces the one before.
const PanelText* chooseRemark() {
    static const PanelText kNone = {{nullptr, nullptr, nullptr}};
    const PanelText* remark = &kNone;
    int16_t x = game.targetX;
    int16_t y = game.targetY;
    if (x >= kCardFirstColumn && x <= kCardLastColumn) {
        if (y >= kUpperBoxesFirstRow && y <= kUpperBoxesLastRow) remark = &kRemarks[kRemarkUpperBox];
        if (y >= kLowerBoxesFirstRow && y <= kLowerBoxesLastRow) remark = &kRemarks[kRemarkLowerBox];
        if (y == boxScreenRow(kRowTwoPair)) remark = &kRemarks[kRemarkTwoPair];
        if (y == boxScreenRow(kRowFourOfAKind) && game.answerYes == 0) remark = &kRemarks[kRemarkFourOfAKind];
        if (y == boxScreenRow(kRowLargeStraight) && game.answerYes == 0) remark = &kRemarks[kRemarkLargeStraight];
        if (y == boxScreenRow(kRowChance)) remark = &kRemarks[kRemarkChance];
    }
    if (game.rollsLeft == 0) remark = &kRemarks[kRemarkNoThrowsLeft];
    if (game.turnCount == 21) remark = &kRemarks[kRemarkHalfTime];
    if (game.quintroRolled) {
        remark = &kNone;  // the five-of-a-kind title stays in the panel
    } else if (game.quintroScored && game.quintroCount > 0) {
        remark = &kQuintroRemarks[game.quintroCount > 10 ? 11 : game.quintroCount];
    }
    return remark;
}

const PanelText* gameOverRemark() {
    if (game.madeMasters) {
        playMusic("MBL16O0GBO1DEO0AO1C+EF+O0BO1D+F+G+L2B");
        return &kRemarks[kRemarkMasters];
    }
    playMusic("MBL16O1AG+F+EDC+O0BL4A");
    return &kRemarks[kRemarkNotMasters];
}

// Until YES or NO is clicked: the answer in game.answerYes. The question's clicks act on nothing but
// the answer's button, so what the question is about stays as it was.
void waitForYesNo() {
    for (;;) {
        pointerShow();
        InputEvent press = waitForPress(KeyPlace::question);
        pointerHide();
        Target answer = pressTarget(press.at, press.tapped);
        if (answer.code == kTargetYes || answer.code == kTargetNo) {
            pressButton(answer.cell);
            game.answerYes = answer.code == kTargetYes ? kTrue : kFalse;
            return;
        }
    }
}

}  // namespace

void showMessage(Message message) {
    const FixedMessage& fixed = kMessages[message];
    noteMessageShown();
    if (fixed.tune != nullptr) playMusic(fixed.tune);
    if (message == kMessageGreeting) {
        printGreeting();
    } else {
        printPanel(fixed.text.lines);
    }
}

bool askYesNo(Message question) {
    showMessage(question);
    waitForYesNo();
    return game.answerYes != kFalse;
}

void showRollsLeft() {
    setColors(palette::white, palette::blue);
    moveCursor(kRollsLeftRow, kPanelColumn);
    printText("You have");
    printNumber(game.rollsLeft);
    printText("roll(s) remaining this turn.", true);
}

void showPanelLines(const std::string (&lines)[kPanelLines]) {
    std::string padded[kPanelLines];
    const char* shown[kPanelLines];
    for (int k = 0; k < kPanelLines; ++k) {
        padded[k] = lines[k].substr(0, kPanelWidth);
        padded[k].resize(kPanelWidth, ' ');
        shown[k] = padded[k].c_str();
    }
    printPanel(shown);
}

void showCommentary() {
    const PanelText* remark = game.gameOver == kTrue ? gameOverRemark() : chooseRemark();
    printPanel(remark->lines);
    showRollsLeft();
    if (game.rollsLeft == 0) {
        frameAllDice(palette::yellow);
    } else if (game.rollsLeft == 3) {
        frameAllDice(palette::lightCyan);
    }
    game.answerYes = kFalse;
}
