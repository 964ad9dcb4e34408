// The help viewer: HELP.PG1..HELP.PG9 over the board, paged with the three small buttons.
#include "files/help.h"

#include <string>

#include "board/buttons.h"
#include "board/click.h"
#include "core/game_state.h"
#include "files/side_screen.h"
#include "screen/cp437.h"
#include "screen/pointer.h"

namespace {

constexpr int kPages = 9;
constexpr int kPrevColumn = 23, kQuitColumn = 35, kNextColumn = 47, kButtonWidth = 12;

std::string pageFile(int page) {
    std::string name = "HELP.PG";
    name += static_cast<char>('0' + page);
    return name;
}

// The small button under `column` (its left column), or 0 between and beside them.
int buttonAt(int column) {
    for (int left : {kPrevColumn, kQuitColumn, kNextColumn}) {
        if (column >= left && column < left + kButtonWidth) return left;
    }
    return 0;
}

void showPage(int page) { loadSideImage(pageFile(page).c_str(), Operation::showHelp); }

}  // namespace

void showHelp() {
    openSideScreen(pageFile(1).c_str(), Operation::showHelp);
    int page = 1;
    for (;;) {
        pointerShow();
        waitForClick(KeyPlace::help);
        pointerHide();
        if (game.clickRow < 23) continue;
        switch (buttonAt(game.clickColumn)) {
            case kPrevColumn:
                pressSmallButton(kPrevColumn, cp437("« Prev"));
                page = page == 1 ? kPages : page - 1;
                showPage(page);
                break;
            case kQuitColumn:
                pressSmallButton(kQuitColumn, cp437("! Quit"));
                closeSideScreen(Operation::showHelp);
                return;
            case kNextColumn:
                pressSmallButton(kNextColumn, cp437("Next »"));
                page = page == kPages ? 1 : page + 1;
                showPage(page);
                break;
            default:
                break;
        }
    }
}
