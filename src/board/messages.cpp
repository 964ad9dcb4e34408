// The message panel: the fixed messages with their tunes and questions, and the commentary.
#include "board/messages.h"

#include <string>

#include "board/click.h"
#include "board/dice.h"
#include "board/message_texts.h"
#include "core/game_state.h"
#include "screen/sound.h"
#include "screen/text_screen.h"

namespace {

// Lines 1..3 at rows 16..18 from column 39, white on blue; an empty line changes nothing.
void printPanel(const char* const lines[3]) {
    setColors(15, 1);
    for (int k = 0; k < 3; ++k) {
        moveCursor(16 + k, 39);
        if (lines[k] != nullptr) printText(lines[k], true);
    }
}

void printGreeting() {
    std::string hello = "Hello, ";
    hello.append(game.playerName);
    hello.push_back('.');
    const char* lines[3] = {hello.c_str(), kMessages[0].text.lines[1], kMessages[0].text.lines[2]};
    printPanel(lines);
}

// The remark the state of the game calls for; every rule that holds replaces the one before.
const PanelText* chooseRemark() {
    static const PanelText kNone = {{nullptr, nullptr, nullptr}};
    const PanelText* remark = &kNone;
    int16_t x = game.targetX;
    int16_t y = game.targetY;
    if (x >= 22 && x <= 33) {
        if (y >= 3 && y <= 8) remark = &kRemarks[kRemarkUpperBox];
        if (y >= 13 && y <= 20) remark = &kRemarks[kRemarkLowerBox];
        if (y == 13) remark = &kRemarks[kRemarkTwoPair];
        if (y == 15 && game.answerYes == 0) remark = &kRemarks[kRemarkFourOfAKind];
        if (y == 18 && game.answerYes == 0) remark = &kRemarks[kRemarkLargeStraight];
        if (y == 20) remark = &kRemarks[kRemarkChance];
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

}  // namespace

void showMessage(int number) {
    if (number < 0 || number >= kMessageCount) return;
    const FixedMessage& message = kMessages[number];
    if (message.tune != nullptr) playMusic(message.tune);
    if (number == 0) {
        printGreeting();
    } else {
        printPanel(message.text.lines);
    }
    if (number == 7 || number == 8) waitForYesNo();
}

void showCommentary() {
    const PanelText* remark = game.gameOver == kTrue ? gameOverRemark() : chooseRemark();
    printPanel(remark->lines);
    setColors(15, 1);
    moveCursor(20, 39);
    printText("You have");
    printNumber(game.rollsLeft);
    printText("roll(s) remaining this turn.", true);
    if (game.rollsLeft == 0) {
        frameAllDice(14);
    } else if (game.rollsLeft == 3) {
        frameAllDice(11);
    }
    game.answerYes = kFalse;
}
