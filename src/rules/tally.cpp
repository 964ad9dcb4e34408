// The tally: every box, sum, bonus and total of the card redrawn, the turn ended, the end test.
#include "rules/tally.h"

#include <string>
#include <string_view>

#include "board/layout.h"
#include "board/messages.h"
#include "core/card_totals.h"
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

// Draws the boxes of rows first..last; gives whether any is filled.
bool drawSection(int column, int x, int first, int last) {
    bool filled = false;
    for (int row = first; row <= last; ++row) {
        int16_t value = game.scoreCard[row][column];
        if (value > -1) {
            filled = true;
            writeItem(boxScreenRow(row), x, palette::black, "##", value, true);
        } else {
            setColors(palette::black, palette::grey);
            moveCursor(boxScreenRow(row), x);
            printText("__");
        }
    }
    return filled;
}

void drawColumn(int16_t c) {
    int x = boxScreenColumn(c);
    bool upperFilled = drawSection(c, x, 1, kUpperRows);
    writeItem(kUpperSumRow, x - 1, palette::red, "###", game.upperSum[c], upperFilled);
    writeItem(kUpperBonusRow, x, palette::lightCyan, "##", game.upperBonus[c], game.upperBonus[c] != 0);
    writeItem(kUpperTotalRow, x - 1, palette::blue, "###", game.upperTotal[c], upperFilled);
    writeItem(kUpperTotalAgainRow, x - 1, palette::blue, "###", game.upperTotal[c], upperFilled);
    bool lowerFilled = drawSection(c, x, kUpperRows + 1, 14);
    writeItem(kLowerTotalRow, x - 1, palette::red, "###", game.lowerTotal[c], lowerFilled);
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

void drawScoreCard() {
    static_cast<CardTotals&>(game) = cardTotals(game.scoreCard, game.bonusPoints);
    setColors(kKeep, palette::grey);
    for (int16_t c = 1; c <= 3; ++c) drawColumn(c);
    drawRow24();
}

void tallyScoreCard(const Target& scored) {
    if (game.turnCount > 0 && !game.undoAvailable && !game.bonusJustAwarded) oopsOn(scored);
    drawScoreCard();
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
