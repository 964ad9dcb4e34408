// The OOPS button: enabled with the scoring it would take back, or disabled.
#include "rules/oops.h"

#include "board/buttons.h"
#include "board/layout.h"
#include "core/game_state.h"

namespace {

// OOPS enabled has the raised look with a grey label, disabled the pressed look in dark grey.
void drawOops(bool enabled) {
    if (enabled) {
        drawMainButton(kBottomButtonsRow, kOopsColumn, palette::lightBlue, palette::black, "! OOPS", palette::grey);
    } else {
        drawMainButton(kBottomButtonsRow, kOopsColumn, palette::black, palette::lightBlue, "! OOPS", palette::darkGrey);
    }
}

}  // namespace

void oopsOn(const Target& scored) {
    static_cast<UndoPart&>(game) = {.undoAvailable = kTrue, .undoRow = scored.row, .undoColumn = scored.column,
                                    .undoRollsLeft = game.rollsLeft};
    drawOops(true);
}

void oopsOff() {
    game.undoAvailable = kFalse;
    drawOops(false);
}
