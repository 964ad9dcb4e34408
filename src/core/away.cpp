// The game kept while the player is away, taken back at the return.
#include "core/away.h"

#include "platform/platform.h"

namespace {

// For the program: what start-up registered, and what this absence has done so far.
struct AwayRecord {
    AwayKeeping keeping;
    bool tried = false;  // this absence has had its one try at keeping the game
    bool kept = false;
};
AwayRecord away;

}  // namespace

void setAwayKeeping(AwayKeeping keeping) { away.keeping = keeping; }

void keepWhileAway() {
    if (platform::playerAway()) {
        if (away.tried || away.keeping.keep == nullptr) return;
        away.tried = true;
        away.kept = away.keeping.keep();
        return;
    }
    if (away.kept) away.keeping.takeBack();
    away.tried = false;
    away.kept = false;
}

void resetAway() { away = AwayRecord{}; }
