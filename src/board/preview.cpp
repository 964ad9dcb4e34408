// The preview's two cells over the box under the pointer: the score of the dice in its row.
#include "board/preview.h"

#include <algorithm>
#include <string>

#include "board/layout.h"
#include "core/game_state.h"
#include "core/score_rules.h"
#include "platform/overlay.h"
#include "platform/settings.h"
#include "screen/pointer.h"
#include "screen/text_screen.h"

namespace {

bool throwOfThisTurn() { return game.rollsLeft < 3 && game.dice[1] != 0 && !game.gameOver; }

}  // namespace

void updatePreview(KeyPlace place) {
    if (place != KeyPlace::board || !settings::isOn(settings::kPreview) || !throwOfThisTurn()) {
        clearPreview();
        return;
    }
    platform::PointerState at = pointerState();
    CardBox box = boxAtCell(pixelToCell(at.y), pixelToCell(at.x));
    int row = box.row == 0 ? 0 : boxScreenRow(box.row), column = box.row == 0 ? 0 : boxScreenColumn(box.column);
    if (box.row == 0 || readChar(row, column) != '_') {
        clearPreview();
        return;
    }
    int16_t dice[5];
    std::copy(game.dice + 1, game.dice + 6, dice);
    std::string score = std::to_string(rowScore(box.row, dice));
    if (score.size() < 2) score.insert(0, 1, ' ');  // right-aligned in the box's two cells, as entered
    platform::overlaySet(platform::OverlayLayer::preview,
                         {{row, column, static_cast<uint8_t>(score[0]), static_cast<uint8_t>(kPreviewLook)},
                          {row, column + 1, static_cast<uint8_t>(score[1]), static_cast<uint8_t>(kPreviewLook)}});
}

void clearPreview() { platform::overlaySet(platform::OverlayLayer::preview, {}); }
