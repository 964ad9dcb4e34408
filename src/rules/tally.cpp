// The tally: every box, sum, bonus and total of the card redrawn, the turn ended, the end test.
#include "rules/tally.h"

#include <string>
#include <string_view>

#include "board/layout.h"
#include "board/messages.h"
#include "core/game_state.h"
#include "files/masters.h"
#include "rules/oops.h"
#include "screen/text_screen.h"

namespace {

// A figure of the card in its colour on grey, or blanks in the same colours when it is empty.
void writeItem(int row, int column, int color, const char* format, int16_t value, bool shown) {
    setColors(color, palette::grey);
    moveCursor(row, column);
    if (shown) {
        printUsing(format, value);
    } else {
        printText(std::string(std::string_view(format).size(), ' '));
    }
}

// Draws the boxes of rows first..last; gives their sum, and whether any is filled.
int16_t drawSection(int column, int x, int first, int last, bool& filled) {
    int16_t sum = 0;
    for (int row = first; row <= last; ++row) {
        int16_t value = game.scoreCard[row][column];
        if (value > -1) {
            filled = true;
            sum = static_cast<int16_t>(sum + value);
            writeItem(boxScreenRow(row), x, palette::black, "##", value, true);
        } else {
            setColors(palette::black, palette::grey);
            moveCursor(boxScreenRow(row), x);
            printText("__");
        }
    }
    return sum;
}

void tallyColumn(int16_t c) {
    int x = boxScreenColumn(c);
    bool upperFilled = false;
    bool lowerFilled = false;
    game.upperSum[c] = drawSection(c, x, 1, 6, upperFilled);
    writeItem(kUpperSumRow, x - 1, palette::red, "###", game.upperSum[c], upperFilled);
    game.upperBonus[c] = static_cast<int16_t>(game.upperSum[c] >= 63 ? 35 : 0);
    writeItem(kUpperBonusRow, x, palette::lightCyan, "##", game.upperBonus[c], game.upperBonus[c] != 0);
    game.upperTotal[c] = static_cast<int16_t>(game.upperSum[c] + game.upperBonus[c]);
    writeItem(kUpperTotalRow, x - 1, palette::blue, "###", game.upperTotal[c], upperFilled);
    writeItem(kUpperTotalAgainRow, x - 1, palette::blue, "###", game.upperTotal[c], upperFilled);
    game.lowerTotal[c] = drawSection(c, x, 7, 14, lowerFilled);
    writeItem(kLowerTotalRow, x - 1, palette::red, "###", game.lowerTotal[c], lowerFilled);
    game.columnTotal[c] = static_cast<int16_t>((game.upperTotal[c] + game.lowerTotal[c]) * c);
    writeItem(kColumnTotalRow, x - 2, palette::white, "####", game.columnTotal[c], upperFilled || lowerFilled);
}

void drawRow24() {
    setColors(palette::yellow, palette::blue);
    moveCursor(kTotalsRow, kBonusPointsColumn);
    if (game.bonusPoints > 0) printUsing("####,", game.bonusPoints); else printText("     ");
    setColors(palette::lightCyan, palette::blue);
    moveCursor(kTotalsRow, kGrandTotalColumn);
    printUsing("####,", game.grandTotal);
}

}  // namespace

void tallyScoreCard(const Target& scored) {
    if (game.turnCount > 0 && !game.undoAvailable && !game.bonusJustAwarded) oopsOn(scored);
    setColors(kKeep, palette::grey);
    for (int16_t c = 1; c <= 3; ++c) tallyColumn(c);
    game.grandTotal = static_cast<int16_t>(game.columnTotal[1] + game.bonusPoints + game.columnTotal[2] +
                                           game.columnTotal[3]);
    drawRow24();
    ++game.turnCount;
    game.rollsLeft = 3;
    checkGameOver();
    showCommentary();
    if (game.gameOver) tellIfTableUnsaved();
}

void checkGameOver() {
    game.gameOver = kTrue;
    for (int column = 1; column <= 3; ++column) {
        for (int row = 1; row <= 14; ++row) {
            if (readChar(boxScreenRow(row), boxScreenColumn(column)) == '_') game.gameOver = kFalse;
        }
    }
    if (!game.gameOver) return;
    oopsOff();
    game.rollsLeft = 0;
    updateMastersTable();
    game.deferredAction = kActionGameEnded;
}
