// Five equal dice: the title sweep and the bonus roll with its block letters; the OOPS undo.
#include "rules/bonus_undo.h"

#include "board/buttons.h"
#include "board/dice.h"
#include "board/layout.h"
#include "board/messages.h"
#include "core/game_state.h"
#include "files/game_record.h"
#include "core/score_rules.h"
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
    int row;
    int column;
    const char* text;
};

// BONUS!, light red on red, in the order it is drawn.
constexpr Letter kBonusLetters[] = {
    {16, 43, "█▀▀▀█"}, {17, 43, "█▀▀▀█"}, {18, 43, "▀▀▀▀▀"}, {16, 49, "█▀▀▀█"}, {17, 49, "█"},
    {17, 53, "█"},     {18, 49, "▀▀▀▀▀"}, {16, 55, "█▀█"},   {16, 59, "█"},     {17, 55, "█"},
    {17, 57, "█"},     {17, 59, "█"},     {18, 55, "▀"},     {18, 57, "▀▀▀"},   {16, 61, "█"},
    {16, 65, "█"},     {17, 61, "█"},     {17, 65, "█"},     {18, 61, "▀▀▀▀▀"}, {16, 67, "█▀▀▀▀"},
    {16, 73, "█"},     {17, 67, "▀▀▀▀█"}, {17, 73, "▀"},     {18, 67, "▀▀▀▀▀"}, {18, 73, "▀"},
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
        moveCursor(letter.row, letter.column);
        printText(cp437(letter.text));
    }
    playMusic(kFanfare);
    ++game.quintroCount;
    game.quintroScored = kTrue;
    game.bonusJustAwarded = kTrue;
    game.quintroRolled = kFalse;
    game.bonusPoints = static_cast<int16_t>(game.bonusPoints + 100);
    recordBonusRoll();
    tallyScoreCard();
}

// OOPS enabled has the raised look with a grey label, disabled the pressed look in dark grey.
void drawOops(bool enabled) {
    if (enabled) {
        drawMainButton(kBottomButtonsRow, kOopsColumn, palette::lightBlue, palette::black, "! OOPS", palette::grey);
    } else {
        drawMainButton(kBottomButtonsRow, kOopsColumn, palette::black, palette::lightBlue, "! OOPS", palette::darkGrey);
    }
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

void oopsOn(const Target& scored) {
    game.undoAvailable = kTrue;
    game.undoColumn = scored.column;
    game.undoRow = scored.row;
    game.undoRollsLeft = game.rollsLeft;
    drawOops(true);
}

void oopsOff() {
    game.undoAvailable = kFalse;
    drawOops(false);
}

void undoLastScore() {
    // The flag outlives an undo until the next throw, so a second undo in the same turn would
    // take off a Quintro that is no longer on the card: only a 50 taken back lowers the count.
    recordUndo(game.undoRow, game.undoColumn);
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
