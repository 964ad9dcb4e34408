// The side-screen pattern through LASTSCRN.IMG, with the board also held in memory while it is away.
#include "files/side_screen.h"

#include <cstring>

#include "core/game_files.h"
#include "screen/text_screen.h"

namespace {


// For the session of one side screen: from its open to its close.
struct SideScreenRecord {
    bool up = false;
    bool lastScreenWritten = false;  // LASTSCRN.IMG holds the board
    uint8_t board[kVideoBytes] = {};  // the board, also held here
};
SideScreenRecord side;

}  // namespace

// The side.board is held in memory as well: when LASTSCRN.IMG cannot be written or read back, the side.board
// comes back from there and the game goes on.
void openSideScreen(const char* image, Operation operation) {
    std::memcpy(side.board, screen.video, kVideoBytes);
    side.up = true;
    side.lastScreenWritten = saveScreenImage(kLastScreenFile) == ImageResult::ok;
    loadSideImage(image, operation);
}

void loadSideImage(const char* image, Operation operation) {
    ImageResult loaded = loadScreenImage(image);
    if (loaded != ImageResult::ok) handleError(failureOf(loaded), operation);
}

void closeSideScreen() {
    if (!side.lastScreenWritten || loadScreenImage(kLastScreenFile) != ImageResult::ok) {
        std::memcpy(screen.video, side.board, kVideoBytes);
    }
    // A LASTSCRN.IMG that cannot be deleted is written over the next time; the start removes none.
    if (side.lastScreenWritten) deleteFile(kLastScreenFile);
    side.up = false;
}

const uint8_t* boardBehindSideScreen() { return side.up ? side.board : nullptr; }

void resetSideScreen() { side = SideScreenRecord{}; }
