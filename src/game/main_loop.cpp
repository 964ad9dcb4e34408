// The spine: start-up, new game, the main loop, the dispatch of a click, quitting and the ends.
#include "game/main_loop.h"

#include "board/buttons.h"
#include "board/click.h"
#include "board/keyboard.h"
#include "board/layout.h"
#include "board/messages.h"
#include "board/preview.h"
#include "board/screen_reader.h"
#include "board/touch_target.h"
#include "board/setting_keys.h"
#include "core/away.h"
#include "core/data_file.h"
#include "core/error_policy.h"
#include "core/game_state.h"
#include "core/program_end.h"
#include "files/coach_table.h"
#include "files/game_directory.h"
#include "files/game_record.h"
#include "files/help.h"
#include "files/masters.h"
#include "files/record_page.h"
#include "files/record_store.h"
#include "files/saved_games.h"
#include "files/setup.h"
#include "files/side_screen.h"
#include "game/hint.h"
#include "game/replay.h"
#include "platform/file_system.h"
#include "platform/overlay.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "rules/bonus_undo.h"
#include "rules/rolling.h"
#include "rules/scoring.h"
#include "rules/tally.h"
#include "screen/pointer.h"
#include "screen/sound.h"
#include "screen/text_screen.h"

namespace {

// The hang-up's save. A zero still waiting for its YES is not a scoring: the box goes back to empty.
std::string saveOnHangUp() {
    putBackReplayedGame();
    takeDeferredAction();
    withdrawPendingZero();
    if (saveWithoutAsking() || lastSaveFailure().empty()) return "";
    return "VOR could not save the game: " + lastSaveFailure() + ".";
}

// While the player is away the game is kept as the hang-up keeps it; a zero waiting for its YES stays
// asked on the board and is only kept out of the slot.
bool keepWhileAwayNow() { return withoutPendingZero(saveWithoutAsking); }

}  // namespace

void startProgram() {
    game.versionText = VOR_VERSION;  // the build's project version: "2.1"
    claimGameDirectory();
    settings::readSettings();
    if (settings::isOn(settings::kScreenReader)) enableScreenReader();
    setHangUpSave(saveOnHangUp);
    setAwayKeeping({keepWhileAwayNow, takeBackSavedGame});
    platform::randomSeed(platform::secondsSinceMidnight());
    runPlayerSetup();
    if (resumeSavedGame()) {
        showCommentary();
    } else {
        newGame();
    }
    tellNameNotKept();
    showRecordOnPage(false);
    mainLoop();
}

// The caller goes on in the main loop: at start-up directly, after a finished game by returning to it.
void newGame() {
    recordNewGame();
    static_cast<GamePart&>(game) = kNewGame;
    tallyScoreCard();
}

void mainLoop() {
    // The page brings the coach's table after its first screen; the record's text waits for it.
    bool recordAwaitsTable = platform::fileArriving(kCoachTableFile);
    for (;;) {
        pointerShow();
        InputEvent event = waitForEvent(KeyPlace::board, noticeWaitMs(kIdleWaitMs));
        pointerHide();
        dispatchEvent(event);
        takeDeferredAction();
        if (recordAwaitsTable && !platform::fileArriving(kCoachTableFile)) {
            recordAwaitsTable = false;
            showRecordOnPage(false);
        }
    }
}

void takeDeferredAction() {
    int16_t action = game.deferredAction;
    game.deferredAction = kNoAction;
    if (action == kActionGameEnded) {
        recordEnd();
        showRecordOnPage(true);
    }
}

void dispatchEvent(const InputEvent& event) {
    if (event.kind == InputEvent::press) {
        clearPreview();
        endNotice();  // what the press does may change the screen under it
        dispatchTarget(pressTarget(event.at, event.tapped));
        return;
    }
    expireNotice();
    if (event.kind == InputEvent::nothing) return;
    switch (event.action.kind) {
        case KeyAction::arrow: moveByArrow(event.action.direction); break;
        case KeyAction::turnSetting: turnSetting(event.action.setting); break;
        case KeyAction::replay:
            clearPreview();
            endNotice();
            replayFromBoard();
            break;
        case KeyAction::hint:
            clearPreview();
            endNotice();
            if (std::optional<InputEvent> stoppedBy = giveHint()) dispatchEvent(*stoppedBy);
            break;
        case KeyAction::askReader: askScreenReader(spokenRequest(event.action.ask)); break;
        default: break;
    }
}

void dispatchTarget(const Target& target) {
    if (target.code == kTargetNothing) return;
    game.targetX = target.cell.column;
    game.targetY = target.cell.row;
    if (target.code >= kTargetUpperBox && target.code < kTargetDie) {
        if (game.rollsLeft == 3) {
            showMessage(kMessageNewTurnBox);
        } else if (readChar(target.cell.row, target.cell.column) != '_') {
            showMessage(kMessageBoxFilled);
        } else {
            scoreBox(target);
        }
        return;
    }
    switch (target.code) {
        case kTargetDie:
            if (game.rollsLeft == 0) {
                showMessage(kMessageNoThrowsLeft);
            } else if (game.rollsLeft == 3) {
                showMessage(kMessageNewTurnDie);
            } else {
                toggleDie(target.cell.column);
            }
            break;
        case kTargetRoll:
            pressButton(target.cell);
            if (game.gameOver) {
                newGame();
            } else if (game.rollsLeft == 0) {
                showMessage(kMessageNoThrowsLeft);
            } else {
                rollDice();
            }
            break;
        case kTargetScores:
            pressButton(target.cell);
            showMastersScreen();
            break;
        case kTargetSound:
            toggleSoundSwitch();
            break;
        case kTargetQuit:
            quitGame();
            break;
        case kTargetYes:
        case kTargetNo:
            pressButton(target.cell);
            break;
        case kTargetOops:
            if (game.undoAvailable) {
                pressButton(target.cell);
                undoLastScore();
            }
            break;
        case kTargetHelp:
            pressButton(target.cell);
            showHelp();
            break;
        default:
            break;
    }
}

void quitGame() {
    pressButton({kTopButtonsRow, kQuitColumn});
    if (game.dice[1] != 0 && !game.gameOver) {
        saveOnQuit();  // back only when the game could not be saved
        return;
    }
    endProgram();
}

// One assignment for each record (each module's reset is its record's `= Record{}`).
void resetProgramState() {
    game = GameState{};
    screen = TextScreen{};
    closeDataFile();
    resetProgramEnds();
    resetAway();
    resetPointer();
    resetKeyboard();
    resetSound();
    resetSetup();
    resetSavedGames();
    resetSideScreen();
    resetMasters();
    resetScoring();
    resetCoachTable();
    resetHint();
    resetRecordStore();
    resetReplay();
    releaseGameDirectory();
    forgetFileErrors();
    settings::resetSettings();
    endNotice();
    platform::resetOverlay();
    resetScreenReader();
}
