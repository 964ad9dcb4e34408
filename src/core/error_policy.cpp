// The failure policy: close the data file, then the way on that the operation's table gives.
#include "core/error_policy.h"

#include "core/data_file.h"
#include "core/program_end.h"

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
        case Operation::saveScreenImage:
        case Operation::rollDice:
        case Operation::toggleDie:
        case Operation::toggleSoundSwitch:
        case Operation::pressButton:
        case Operation::pressSmallButton:
        case Operation::delaySeconds:
        case Operation::undoLastScore:
        case Operation::oopsOn:
        case Operation::oopsOff:
        case Operation::setupScreens:
        case Operation::mastersScreen:
            imageErrorEnd();
        case Operation::readPlayerConfig:
        case Operation::readScores:
        case Operation::updateMastersTable:
        case Operation::writeStateFile:
        case Operation::deleteBoardImage:
        case Operation::endProgram:
        case Operation::other:
            return ErrorWay::skip;
    }
    return ErrorWay::skip;
}
