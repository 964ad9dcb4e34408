// The tally: every box, sum, bonus and total of the card redrawn, the turn ended, the end test.
#include "rules/tally.h"

#include <string>
#include <string_view>

#include "board/messages.h"
#include "core/game_state.h"
#include "files/masters.h"
#include "rules/bonus_undo.h"
#include "screen/text_screen.h"

namespace {

constexpr int kGrey = 7;

// A figure of the card in its colour on grey, or blanks in the same colours when it is empty.
void writeItem(int row, int column, int color, const char* format, int16_t value, bool shown) {
    setColors(color, kGrey);
    moveCursor(row, column);
    if (shown) {
        printUsing(format, value);
    } else {
        printText(std::string(std::string_view(format).size(), ' '));
    }
}

// Draws the boxes of rows first..last at screen row + offset; gives their sum, and whether any is filled.
int16_t drawSection(int column, int x, int first, int last, int offset, bool& filled) {
    int16_t sum = 0;
    for (int row = first; row <= last; ++row) {
        int16_t value = game.scoreCard[row][column];
        if (value > -1) {
            filled = true;
            sum = static_cast<int16_t>(sum + value);
            writeItem(row + offset, x, 0, "##", value, true);
        } else {
            setColors(0, kGrey);
            moveCursor(row + offset, x);
            printText("__");
        }
    }
    return sum;
}

void tallyColumn(int16_t c) {
    int x = 5 * c + 17;
    bool upperFilled = false;
    bool lowerFilled = false;
    game.upperSum[c] = drawSection(c, x, 1, 6, 2, upperFilled);
    writeItem(9, x - 1, 4, "###", game.upperSum[c], upperFilled);
    game.upperBonus[c] = static_cast<int16_t>(game.upperSum[c] >= 63 ? 35 : 0);
    writeItem(10, x, 11, "##", game.upperBonus[c], game.upperBonus[c] != 0);
    game.upperTotal[c] = static_cast<int16_t>(game.upperSum[c] + game.upperBonus[c]);
    writeItem(11, x - 1, 1, "###", game.upperTotal[c], upperFilled);
    writeItem(22, x - 1, 1, "###", game.upperTotal[c], upperFilled);
    game.lowerTotal[c] = drawSection(c, x, 7, 14, 6, lowerFilled);
    writeItem(21, x - 1, 4, "###", game.lowerTotal[c], lowerFilled);
    game.columnTotal[c] = static_cast<int16_t>((game.upperTotal[c] + game.lowerTotal[c]) * c);
    writeItem(23, x - 2, 15, "####", game.columnTotal[c], upperFilled || lowerFilled);
}

void drawRow24() {
    setColors(14, 1);
    moveCursor(24, 54);
    if (game.bonusPoints > 0) printUsing("####,", game.bonusPoints); else printText("     ");
    setColors(11, 1);
    moveCursor(24, 74);
    printUsing("####,", game.grandTotal);
}

}  // namespace

void tallyScoreCard() {
    if (game.turnCount > 0 && !game.undoAvailable && !game.bonusJustAwarded) oopsOn();
    setColors(kKeep, kGrey);
    for (int16_t c = 1; c <= 3; ++c) tallyColumn(c);
    game.grandTotal = static_cast<int16_t>(game.columnTotal[1] + game.bonusPoints + game.columnTotal[2] +
                                           game.columnTotal[3]);
    drawRow24();
    ++game.turnCount;
    game.rollsLeft = 3;
    checkGameOver();
    showCommentary();
}

void checkGameOver() {
    game.gameOver = kTrue;
    for (int x = 22; x <= 32; x += 5) {
        for (int row = 3; row <= 20; ++row) {
            if ((row <= 8 || row >= 13) && readChar(row, x) == '_') game.gameOver = kFalse;
        }
    }
    if (!game.gameOver) return;
    oopsOff();
    game.rollsLeft = 0;
    updateMastersTable();
}
