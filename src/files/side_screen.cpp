// The side-screen pattern through LASTSCRN.IMG, with the board also held in memory while it is away.
#include "files/side_screen.h"

#include <cstring>

#include "screen/text_screen.h"

namespace {

constexpr const char* kLastScreen = "LASTSCRN.IMG";

bool sideScreenUp = false;
uint8_t board[kVideoBytes];

}  // namespace

void openSideScreen(const char* image, Operation operation) {
    ImageResult saved = saveScreenImage(kLastScreen);
    if (saved != ImageResult::ok) handleError(failureOf(saved), Operation::saveScreenImage);
    std::memcpy(board, screen.video, kVideoBytes);
    sideScreenUp = true;
    loadSideImage(image, operation);
}

void loadSideImage(const char* image, Operation operation) {
    ImageResult loaded = loadScreenImage(image);
    if (loaded != ImageResult::ok) handleError(failureOf(loaded), operation);
}

void closeSideScreen(Operation operation) {
    loadSideImage(kLastScreen, operation);
    FileStatus deleted = deleteFile(kLastScreen);
    if (deleted != FileStatus::ok) handleError(failureOf(deleted), operation);
    sideScreenUp = false;
}

const uint8_t* boardBehindSideScreen() { return sideScreenUp ? board : nullptr; }

void resetSideScreen() { sideScreenUp = false; }
