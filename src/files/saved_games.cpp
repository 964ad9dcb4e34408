// Saved games: the slot scan at start-up, the save on quit and the save without a question.
#include "files/game_record.h"
#include "files/saved_games.h"

#include <cstring>
#include <string>
#include <vector>

#include "board/messages.h"
#include "core/data_file.h"
#include "core/error_policy.h"
#include "core/game_files.h"
#include "core/game_state.h"
#include "core/program_end.h"
#include "files/file_failure.h"
#include "files/side_screen.h"
#include "files/state_file.h"
#include "screen/sound.h"
#include "screen/text_screen.h"

namespace {

constexpr int16_t kSlots = 10;

// The board as it was before QUIT, the panel included, and what the answer changed.
struct BeforeQuit {
    uint8_t video[kVideoBytes] = {};
    int16_t answerYes = 0;
};

// For the session of one save: the quit question, the board before it, and why the save failed.
struct SaveRecord {
    // Between the board capture of a quit and its answer: the slot in hand already holds the board.
    bool quitQuestionUp = false;
    // Why the last save failed, for the stop's line on standard error; empty when it did not fail.
    std::string saveFailure;
    BeforeQuit beforeQuit;
    // The start-up scan found a game of the player's that it may not delete, and so did not resume.
    bool gameLeftForOwner = false;
};
SaveRecord saving;

void selectSlot(int16_t slot) {
    game.slot = slot;
    game.slotText = std::to_string(slot);
    game.gameFile = kStateFilePrefix;
    game.gameFile += game.slotText;
    game.boardFile = kBoardFilePrefix;
    game.boardFile += game.slotText;
}

// The whole state file of the slot in hand is read and checked before anything is shown.
bool readOwnStateFile(SavedNumbers& saved) {
    FileStatus opened = openDataFile(game.gameFile.c_str());
    if (opened != FileStatus::ok) {
        // Missing: the slot is empty. Otherwise the open is skipped, and so is every read after it.
        handleError(failureOf(opened), Operation::resumeStateFile);
        return false;
    }
    // The name line whole, as it was written: blanks at either end, commas and quotes included.
    bool mine = readWholeLine(game.savedName) && game.savedName == game.playerName;
    bool sound = mine && readSavedNumbers(saved);
    closeDataFile();
    return sound;
}

void takeBoardImage() {
    ImageResult loaded = loadScreenImage(game.boardFile.c_str());
    if (loaded != ImageResult::ok) handleError(failureOf(loaded), Operation::resumeBoardImage);
    FileStatus deleted = deleteFile(game.boardFile.c_str());
    if (deleted != FileStatus::ok) handleError(failureOf(deleted), Operation::resumeBoardImage);
}

bool resumeSlot() {
    SavedNumbers saved;
    if (!readOwnStateFile(saved)) return false;
    // A board that is there but cannot be loaded would leave the game on a board that does not
    // hold it: the slot is passed over with both files kept, as a damaged state file is.
    if (checkScreenImage(game.boardFile.c_str()) == ImageResult::failed) return false;
    // A game resumed must go from its slot, or it would be found again at every start (and by
    // another player who may only read this directory): one that cannot is left for its owner.
    if (!mayRemove(game.gameFile.c_str()) || !mayRemove(game.boardFile.c_str())) {
        saving.gameLeftForOwner = true;
        return false;
    }
    showMessage(kMessageRetrieving);
    pauseOneSecond();
    applySavedNumbers(saved);
    // Kept: the state file goes before its board is loaded, so a game whose board has gone is
    // dropped with the image error instead of being found again at every start.
    FileStatus deleted = deleteFile(game.gameFile.c_str());
    if (deleted != FileStatus::ok) {
        if (handleError(failureOf(deleted), Operation::resumeStateFile) == ErrorWay::passSlot) return false;
    }
    takeBoardImage();
    return true;
}

// A slot is free when its state file does not exist; any other failure to open it counts as taken.
bool findFreeSlot() {
    for (int16_t slot = 0; slot < kSlots; ++slot) {
        selectSlot(slot);
        FileStatus opened = openDataFile(game.gameFile.c_str());
        if (opened == FileStatus::ok) {
            closeDataFile();
        } else if (handleError(failureOf(opened), Operation::quitSlotProbe) == ErrorWay::freeSlot) {
            return true;
        }
    }
    return false;
}

// Every slot holds a game: nothing is touched, the player is told, and the program ends.
[[noreturn]] void refuseSaving() {
    showMessage(kMessageSlotsFull);
    pauseOneSecond();
    endProgram();
}

// The board to the slot in hand: the screen, or the board behind a side screen that is up.
ImageResult writeBoardImage() {
    const uint8_t* board = boardBehindSideScreen();
    if (board == nullptr) return saveScreenImage(game.boardFile.c_str());
    std::vector<uint8_t> shown(screen.video, screen.video + kVideoBytes);
    std::memcpy(screen.video, board, kVideoBytes);
    ImageResult saved = saveScreenImage(game.boardFile.c_str());
    std::memcpy(screen.video, shown.data(), kVideoBytes);
    return saved;
}

bool writeGameFile() {
    FileStatus written = writeStateFile(game.gameFile.c_str());
    if (written != FileStatus::ok) handleError(failureOf(written), Operation::writeStateFile);
    return written == FileStatus::ok;
}

// Half a saved game is none: both files of the slot go, so the slot is free again. Gives why.
FileError dropSlot() {
    FileError why = lastFileError();
    deleteFile(game.boardFile.c_str());
    deleteFile(game.gameFile.c_str());  // there only when the directory could not be synced
    return why;
}

// The player is told why, and after a pause plays on from the board as it was before QUIT.
void giveBoardBack(FileError why) {
    showSaveFailedMessage(why);
    for (int second = 0; second < 3; ++second) pauseOneSecond();
    std::memcpy(screen.video, saving.beforeQuit.video, kVideoBytes);
    game.answerYes = saving.beforeQuit.answerYes;
}

}  // namespace

bool resumeSavedGame() {
    for (int16_t slot = 0; slot < kSlots; ++slot) {
        selectSlot(slot);
        if (resumeSlot()) {
            recordResume();
            return true;
        }
    }
    if (saving.gameLeftForOwner) showMessage(kMessageSavedGameLeft);
    return false;
}

void saveOnQuit() {
    if (!findFreeSlot()) refuseSaving();
    std::memcpy(saving.beforeQuit.video, screen.video, kVideoBytes);
    saving.beforeQuit.answerYes = game.answerYes;
    if (writeBoardImage() != ImageResult::ok) {
        giveBoardBack(dropSlot());
        return;
    }
    saving.quitQuestionUp = true;
    bool yes = askYesNo(kMessageSaveQuestion);
    saving.quitQuestionUp = false;
    if (!yes) {
        FileStatus deleted = deleteFile(game.boardFile.c_str());
        if (deleted != FileStatus::ok) handleError(failureOf(deleted), Operation::deleteBoardImage);
        endProgram();
    }
    showMessage(kMessageSaving);
    pauseOneSecond();
    if (writeGameFile()) {
        recordSave();
        endProgram();
    }
    giveBoardBack(dropSlot());
}

bool saveWithoutAsking() {
    saving.saveFailure.clear();
    if (game.dice[1] == 0 || game.gameOver) return false;
    if (!saving.quitQuestionUp && !findFreeSlot()) {
        saving.saveFailure = "all ten save slots are in use";
        return false;
    }
    bool saved = (saving.quitQuestionUp || writeBoardImage() == ImageResult::ok) && writeGameFile();
    if (!saved) saving.saveFailure = failureReason(dropSlot());
    if (saved) recordSave();
    return saved;
}

void takeBackSavedGame() {
    deleteFile(game.gameFile.c_str());
    if (!saving.quitQuestionUp) deleteFile(game.boardFile.c_str());
    recordResume();
}

const std::string& lastSaveFailure() { return saving.saveFailure; }

void resetSavedGames() { saving = SaveRecord{}; }
