// The one failure policy of the program: what a failed file or screen-image step does.
#pragma once

#include "platform/file_system.h"
#include "screen/text_screen.h"

enum class Failure { notFound, other };

// The operations whose failures the policy tells apart; each maps to one way on.
enum class Operation {
    resumeStateFile,    // start-up scan: opening, reading, closing or deleting a state file
    resumeBoardImage,   // start-up scan: loading or deleting the resumed game's board image
    quitSlotProbe,      // saveOnQuit: probing a slot's state file for a free slot
    // Fatal whatever the failure: screens that must be there for the game to go on.
    showHelp,           // the help pages
    setupScreens,       // runPlayerSetup from loading SETUP.IMG on
    mastersScreen,      // showMastersScreen from saving the screen on
    // Skipped: the step is passed over and the operation goes on.
    readPlayerConfig, readScores, updateMastersTable, writeStateFile, deleteBoardImage,
    endProgram,
};

enum class ErrorWay {
    skip,       // go on with the step after the failed one
    passSlot,   // start-up scan: go on with the next slot
    freeSlot,   // saveOnQuit: this slot is free, save into it
};

inline Failure failureOf(FileStatus status) {
    return status == FileStatus::notFound ? Failure::notFound : Failure::other;
}
inline Failure failureOf(ImageResult result) {
    return result == ImageResult::notFound ? Failure::notFound : Failure::other;
}

// Closes the open data file, then gives the way on; the fatal way ends the program here.
ErrorWay handleError(Failure failure, Operation operation);
