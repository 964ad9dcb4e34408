// The words of a failed write: the panel's message for a save, the line for the masters table.
#include "files/file_failure.h"

#include "board/layout.h"
#include "board/messages.h"
#include "screen/text_screen.h"

namespace {

struct Wording {
    Message saveFailed;
    Message nameNotKept;
    const char* scores;  // the one line for the masters table; 39 characters at most, so that the
                         // shorter rolls line of the next game covers it whole
};

Wording wordingOf(FileError why) {
    switch (why) {
        case FileError::diskFull:
            return {kMessageSaveFailedDiskFull, kMessageNameNotKeptDiskFull, "Disk full: the masters table not saved."};
        case FileError::noPermission:
            return {kMessageSaveFailedNoPermission, kMessageNameNotKeptNoPermission,
                    "No permission: masters table not saved."};
        case FileError::readOnly:
            return {kMessageSaveFailedReadOnly, kMessageNameNotKeptReadOnly, "Read-only: the masters table not saved."};
        case FileError::ioError:
            return {kMessageSaveFailedIoError, kMessageNameNotKeptIoError, "I/O error: the masters table not saved."};
        case FileError::none:
        case FileError::other: break;
    }
    return {kMessageSaveFailedOther, kMessageNameNotKeptOther, "The masters table could not be saved."};
}

}  // namespace

void showSaveFailedMessage(FileError why) { showMessage(wordingOf(why).saveFailed); }

void showNameNotKeptMessage(FileError why) { showMessage(wordingOf(why).nameNotKept); }

void showScoresNotSavedLine(FileError why) {
    std::string line = wordingOf(why).scores;
    line.resize(kPanelWidth, ' ');
    setColors(palette::white, palette::blue);
    moveCursor(kRollsLeftRow, kPanelColumn);
    printText(line, true);
}

// The second line of the panel's message, without its blanks and full stop.
std::string failureReason(FileError why) {
    std::string reason = kMessages[wordingOf(why).saveFailed].text.lines[1];
    while (!reason.empty() && (reason.back() == ' ' || reason.back() == '.')) reason.pop_back();
    return reason;
}
