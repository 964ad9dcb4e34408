// The player gone from the display for a while (platform::playerAway: the browser's page hidden,
// which may then be closed or discarded without another word): the unfinished game is kept in a
// slot as a hang-up keeps it, and taken out again when the player is back, so that play goes on as
// if nothing had happened (and a quit then saves into that same slot).
#pragma once

struct AwayKeeping {
    bool (*keep)() = nullptr;      // true when the game now sits in a slot
    void (*takeBack)() = nullptr;  // that slot emptied again
};
void setAwayKeeping(AwayKeeping keeping);
// Each wait for the player, before and after it: keeps the game once the player has gone, and takes
// it back before the first press or key that follows.
void keepWhileAway();
// Program start: the player here, nothing kept, nothing registered (tests start each run with it).
void resetAway();
