// The masters table: reading SCORES.DAT, the one-pass merge of a finished game, the masters screen.
#include "files/masters.h"

#include <cstdio>
#include <utility>

#include "board/click.h"
#include "board/layout.h"
#include "core/data_file.h"
#include "core/error_policy.h"
#include "core/game_files.h"
#include "core/game_state.h"
#include "files/file_failure.h"
#include "files/side_screen.h"
#include "platform/platform.h"
#include "screen/pointer.h"
#include "screen/text_screen.h"

namespace {

constexpr size_t kDateLength = 10;  // the masters screen's date field

struct Entry {
    int16_t score = 0;
    Text name;
    Text date;
};

Entry entryOf(int i) { return {game.masterScore[i], game.masterName[i], game.masterDate[i]}; }

void storeEntry(int i, const Entry& entry) {
    game.masterScore[i] = entry.score;
    game.masterName[i] = entry.name;
    game.masterDate[i] = entry.date;
}

// One line's three fields. A value that is not there keeps the entry's value; a line whose score
// is not a 16-bit number of a finished game is an empty place. Texts longer than the screen's
// fields are kept whole, so that the next merge writes the entry back as it was.
void readEntry(int i) {
    Entry entry = entryOf(i);
    FieldRead score = readNumberFieldChecked(entry.score);
    readTextField(entry.name);
    readTextField(entry.date);
    bool fits = score != FieldRead::invalid && entry.score >= 0;
    storeEntry(i, fits ? entry : Entry{});
}

void readTable() {
    FileStatus opened = openDataFile(kScoresFile);
    if (opened != FileStatus::ok) {
        handleError(failureOf(opened), Operation::readScores);
        return;
    }
    for (int i = 1; i <= 5; ++i) readEntry(i);
    closeDataFile();
}

// For the game: whether its end's merge could not be written, and why, until the board has said so.
// The old SCORES.DAT is then as it was.
struct MastersRecord {
    bool tableUnsaved = false;
    FileError unsavedBecause = FileError::none;
};
MastersRecord masters;

void writeTable() {
    createDataFile(kScoresFile);
    for (int i = 1; i <= 5; ++i) writeValueLine({game.masterScore[i], game.masterName[i], game.masterDate[i]});
    FileStatus written = finishDataFile();
    masters.tableUnsaved = written != FileStatus::ok;
    masters.unsavedBecause = lastFileError();
    if (masters.tableUnsaved) handleError(failureOf(written), Operation::updateMastersTable);
}

void writeAt(int row, int column, int foreground) {
    setColors(foreground, palette::grey);
    moveCursor(row, column);
}

void showEntry(int i) {
    int row = mastersEntryRow(i), column = mastersEntryColumn(i);
    writeAt(row, column, palette::lightBlue);
    printUsing("\\                 \\", game.masterName[i]);
    writeAt(row, column + kMastersScoreOffset, palette::black);
    printUsing("####,", game.masterScore[i]);
    writeAt(row, column + kMastersDateOffset, palette::white);
    printText(game.masterDate[i].substr(0, kDateLength));
}

}  // namespace

std::string todaysDate() {
    platform::Date date = platform::today();
    char text[16];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", date.month % 100, date.day % 100, date.year % 10000);
    return text;
}

void updateMastersTable() {
    game.madeMasters = kFalse;
    game.masterScore[6] = game.grandTotal;
    game.masterName[6] = game.playerName;
    game.masterDate[6] = todaysDate();
    readTable();
    // One pass of exchanges: the carried entry passes every entry that is not lower than its own.
    Entry carried = entryOf(6);
    for (int i = 1; i <= 5; ++i) {
        if (game.masterScore[i] < carried.score) {
            Entry passed = entryOf(i);
            storeEntry(i, carried);
            carried = std::move(passed);
            game.madeMasters = kTrue;
        }
    }
    writeTable();
}

void tellIfTableUnsaved() {
    if (!masters.tableUnsaved) return;
    masters.tableUnsaved = false;
    showScoresNotSavedLine(masters.unsavedBecause);
}

void showMastersScreen() {
    readTable();
    openSideScreen(kMastersImage, Operation::mastersScreen);
    for (int i = 1; i <= 5; ++i) {
        if (game.masterScore[i] > 0) showEntry(i);
    }
    pointerShow();
    waitForPress(KeyPlace::masters);
    pointerHide();
    closeSideScreen();
}

void resetMasters() { masters = MastersRecord{}; }
