// The texts of a failed write: the panel's lines for a save, the status line for the masters table.
#include "files/file_failure.h"

#include "screen/sound.h"
#include "screen/text_screen.h"

namespace {

constexpr size_t kPanelWidth = 40;

struct Wording {
    const char* reason;  // completes "this game could not be saved:"
    const char* scores;  // the one line for the masters table; 39 characters at most, so that the
                         // shorter rolls line of the next game covers it whole
};

Wording wordingOf(FileError why) {
    switch (why) {
        case FileError::diskFull: return {"the disk is full.", "Disk full: the masters table not saved."};
        case FileError::noPermission:
            return {"VOR may not write in its directory.", "No permission: masters table not saved."};
        case FileError::readOnly:
            return {"its directory is on a read-only disk.", "Read-only: the masters table not saved."};
        case FileError::ioError:
            return {"the disk reported an input/output error.", "I/O error: the masters table not saved."};
        case FileError::none:
        case FileError::other: break;
    }
    return {"the file could not be written.", "The masters table could not be saved."};
}

void printLine(int row, const std::string& text) {
    std::string line = text;
    line.resize(kPanelWidth, ' ');
    moveCursor(row, 39);
    printText(line, true);
}

}  // namespace

void showSaveFailedMessage(FileError why) {
    playMusic("MBL8O1EO0E");
    setColors(15, 1);
    printLine(16, "Sorry, this game could not be saved:");
    printLine(17, wordingOf(why).reason);
    printLine(18, "Play on, or QUIT again to retry.");
}

void showScoresNotSavedLine(FileError why) {
    setColors(15, 1);
    printLine(20, wordingOf(why).scores);
}

std::string failureReason(FileError why) {
    std::string reason = wordingOf(why).reason;
    reason.pop_back();  // the full stop
    return reason;
}
