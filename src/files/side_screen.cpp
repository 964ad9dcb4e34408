// The side-screen pattern through LASTSCRN.IMG, with the board also held in memory while it is away.
#include "files/side_screen.h"

#include <cstring>

#include "screen/text_screen.h"

namespace {

constexpr const char* kLastScreen = "LASTSCRN.IMG";

bool sideScreenUp = false;
bool lastScreenWritten = false;
uint8_t board[kVideoBytes];

}  // namespace

// The board is held in memory as well: when LASTSCRN.IMG cannot be written or read back, the board
// comes back from there and the game goes on.
void openSideScreen(const char* image, Operation operation) {
    std::memcpy(board, screen.video, kVideoBytes);
    sideScreenUp = true;
    lastScreenWritten = saveScreenImage(kLastScreen) == ImageResult::ok;
    loadSideImage(image, operation);
}

void loadSideImage(const char* image, Operation operation) {
    ImageResult loaded = loadScreenImage(image);
    if (loaded != ImageResult::ok) handleError(failureOf(loaded), operation);
}

void closeSideScreen(Operation) {
    if (!lastScreenWritten || loadScreenImage(kLastScreen) != ImageResult::ok) {
        std::memcpy(screen.video, board, kVideoBytes);
    }
    // A LASTSCRN.IMG that cannot be deleted is written over the next time; the start removes none.
    if (lastScreenWritten) deleteFile(kLastScreen);
    sideScreenUp = false;
}

const uint8_t* boardBehindSideScreen() { return sideScreenUp ? board : nullptr; }

void resetSideScreen() { sideScreenUp = false; }
