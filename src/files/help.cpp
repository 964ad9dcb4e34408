// The help viewer: HELP.PG1..HELP.PG9 over the board, paged with the three small buttons.
#include "files/help.h"

#include <string>

#include "board/buttons.h"
#include "board/click.h"
#include "board/layout.h"
#include "core/game_files.h"
#include "files/side_screen.h"
#include "screen/cp437.h"
#include "screen/pointer.h"

namespace {

constexpr int kPages = 9;

std::string pageFile(int page) {
    std::string name = kHelpPagePrefix;
    name += static_cast<char>('0' + page);
    return name;
}

// The small button under `column` (its left column), or 0 between and beside them.
int buttonAt(int column) {
    for (int left : {kHelpPrevColumn, kHelpQuitColumn, kHelpNextColumn}) {
        if (column >= left && column < left + kSmallButtonWidth) return left;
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
        Cell at = waitForPress(KeyPlace::help).at;
        pointerHide();
        if (at.row < kSmallButtonRow) continue;
        switch (buttonAt(at.column)) {
            case kHelpPrevColumn:
                pressSmallButton(kHelpPrevColumn, cp437("« Prev"));
                page = page == 1 ? kPages : page - 1;
                showPage(page);
                break;
            case kHelpQuitColumn:
                pressSmallButton(kHelpQuitColumn, cp437("! Quit"));
                closeSideScreen();
                return;
            case kHelpNextColumn:
                pressSmallButton(kHelpNextColumn, cp437("Next »"));
                page = page == kPages ? 1 : page + 1;
                showPage(page);
                break;
            default:
                break;
        }
    }
}
