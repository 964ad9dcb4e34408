// Ctrl+C, or closing the window, as a click on QUIT: the one way every backend that has them gives it,
// so that the game's own quit path runs, with its question.
#pragma once

#include "platform/pointer_model.h"

namespace platform {

// For the program: a quit the player asked for, from the asking until its click has been let go.
struct QuitClick {
    bool endsAtOnce = false;  // the setup screen, where there is nothing to save (closeEndsAtOnce)
    bool wanted = false;      // asked for, not given yet
    bool held = false;        // given: its button is down until the next wait

    // The player asks to quit: while `endsAtOnce` the program ends here with status 0, showing nothing
    // more; else the click is wanted.
    void ask();
    // Gives the wanted click the next time the game looks at the pointer with no button down (its next
    // wait for a click, so that an action running when it came never swallows it): the pointer to a
    // cell of QUIT, its left button down. True when it was given now.
    bool give(PointerModel& pointer);
    // At the wait after: the click's button goes up. True when it was held.
    bool letGo(PointerModel& pointer);
};

}  // namespace platform
