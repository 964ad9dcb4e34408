// Ctrl+C and the window's close as a click on QUIT.
#include "platform/quit_click.h"

#include "platform/platform.h"

namespace platform {

void QuitClick::ask() {
    if (endsAtOnce) endProcess(0, "");
    wanted = true;
}

bool QuitClick::give(PointerModel& pointer) {
    if (!wanted || held || pointer.buttons != 0) return false;
    wanted = false;
    held = true;
    pointer.moveToCell(kQuitClickRow, kQuitClickColumn);
    pointer.press(0);
    return true;
}

bool QuitClick::letGo(PointerModel& pointer) {
    if (!held) return false;
    held = false;
    pointer.release(0);
    return true;
}

}  // namespace platform
