// The failure policy: close the data file, then the way on that the operation's table gives.
#include "core/error_policy.h"

#include "core/data_file.h"
#include "core/program_end.h"

// Closing comes first, so a file half read or half collected is dropped whichever way follows. The
// operation then picks the way, and the kind of failure matters only to the start-up scan and the
// quit probe. Fatal cases do not come back to the caller.
ErrorWay handleError(Failure failure, Operation operation) {
    closeDataFile();
    bool missing = failure == Failure::notFound;
    switch (operation) {
        case Operation::resumeStateFile:
            return missing ? ErrorWay::passSlot : ErrorWay::skip;
        case Operation::resumeBoardImage:
            if (missing) imageErrorEnd();
            return ErrorWay::skip;
        case Operation::quitSlotProbe:
            return missing ? ErrorWay::freeSlot : ErrorWay::skip;
        case Operation::showHelp:
        case Operation::setupScreens:
        case Operation::mastersScreen:
            // imageErrorEnd is noreturn, so control cannot fall into the skipped cases below.
            imageErrorEnd();
        case Operation::readPlayerConfig:
        case Operation::readScores:
        case Operation::updateMastersTable:
        case Operation::writeStateFile:
        case Operation::deleteBoardImage:
        case Operation::endProgram:
            return ErrorWay::skip;
    }
    return ErrorWay::skip;
}
