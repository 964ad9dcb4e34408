// Five equal dice: the title sweep and the bonus roll with its block letters; the OOPS undo.
#include "rules/bonus_undo.h"

#include "board/dice.h"
#include "board/layout.h"
#include "board/messages.h"
#include "core/game_state.h"
#include "files/game_record.h"
#include "core/score_rules.h"
#include "rules/oops.h"
#include "rules/tally.h"
#include "screen/cp437.h"
#include "screen/sound.h"
#include "screen/text_screen.h"

namespace {

struct TitleLine {
    int color;
    int blinkColor;
    const char* text;
    const char* tune;
};

constexpr TitleLine kTitle[3] = {
    {palette::lightCyan, palette::lightCyan + palette::blink, "Q U I N T R O                           ", "MFL16O0GBO1DE"},
    {palette::yellow, palette::yellow + palette::blink, "             Q U I N T R O              ", "MFL16O0AO1C+EF+"},
    {palette::lightRed, palette::lightRed + palette::blink, "                          Q U I N T R O ", "MFL16O0BO1D+F+G+L2B"},
};

struct Letter {
    int row;     // 0..2 from the panel's first row
    int column;  // from the panel's first column
    const char* text;
};

// BONUS!, light red on red, in the order it is drawn; rows and columns counted from the panel's
// first cell (board/layout.h).
constexpr Letter kBonusLetters[] = {
    {0, 4, "█▀▀▀█"}, {1, 4, "█▀▀▀█"}, {2, 4, "▀▀▀▀▀"}, {0, 10, "█▀▀▀█"}, {1, 10, "█"},
    {1, 14, "█"},     {2, 10, "▀▀▀▀▀"}, {0, 16, "█▀█"},   {0, 20, "█"},     {1, 16, "█"},
    {1, 18, "█"},     {1, 20, "█"},     {2, 16, "▀"},     {2, 18, "▀▀▀"},   {0, 22, "█"},
    {0, 26, "█"},     {1, 22, "█"},     {1, 26, "█"},     {2, 22, "▀▀▀▀▀"}, {0, 28, "█▀▀▀▀"},
    {0, 34, "█"},     {1, 28, "▀▀▀▀█"}, {1, 34, "▀"},     {2, 28, "▀▀▀▀▀"}, {2, 34, "▀"},
};

constexpr const char* kFanfare = "MFL16O0AO1AO1C+O2C+O1DO2DO1EO2EO1F+O2F+O1G+O2G+O1AO2A";

void panelLine(int row, int foreground, const char* text) {
    setColors(foreground, palette::blue);
    moveCursor(row, kPanelColumn);
    printText(text, true);
}

int quintroFiftiesOnScreen() {
    int fifties = 0;
    for (int column = 1; column <= 3; ++column) {
        if (readChar(boxScreenRow(kRowQuintro), boxScreenColumn(column)) == '5') ++fifties;
    }
    return fifties;
}

void awardBonusRoll() {
    const char* blank = "                                        ";
    panelLine(kPanelFirstRow, palette::white, blank);
    panelLine(kPanelFirstRow + 2, palette::white, blank);
    setColors(palette::lightRed, palette::red);
    for (const Letter& letter : kBonusLetters) {
        moveCursor(kPanelFirstRow + letter.row, kPanelColumn + letter.column);
        printText(cp437(letter.text));
    }
    playMusic(kFanfare);
    ++game.quintroCount;
    static_cast<ThrowPart&>(game) = {.quintroRolled = kFalse, .quintroScored = kTrue, .bonusJustAwarded = kTrue};
    game.bonusPoints = static_cast<int16_t>(game.bonusPoints + 100);
    recordBonusRoll();
    tallyScoreCard();
}

}  // namespace

void celebrateQuintro() {
    game.quintroRolled = kTrue;
    for (int k = 0; k < 3; ++k) {
        panelLine(kPanelFirstRow + k, kTitle[k].color, kTitle[k].text);
        playMusic(kTitle[k].tune);
    }
    for (int k = 0; k < 3; ++k) panelLine(kPanelFirstRow + k, kTitle[k].blinkColor, kTitle[k].text);
    if (quintroFiftiesOnScreen() < 3) return;
    awardBonusRoll();
}

void undoLastScore() {
    recordUndo(game.undoRow, game.undoColumn);
    // The flag outlives an undo until the next throw, so a second undo in the same turn would
    // take off a Quintro that is no longer on the card: only a 50 taken back lowers the count.
    bool fiftyTakenBack = game.undoRow == kRowQuintro && game.scoreCard[kRowQuintro][game.undoColumn] == 50;
    game.scoreCard[game.undoRow][game.undoColumn] = -1;
    game.turnCount = static_cast<int16_t>(game.turnCount - 2);
    if (game.quintroScored && fiftyTakenBack) --game.quintroCount;
    tallyScoreCard();
    oopsOff();
    for (int die = 1; die <= 5; ++die) drawDieFrame(dieScreenColumn(die), false, palette::cyan);
    game.rollsLeft = game.undoRollsLeft;
    showCommentary();
}
