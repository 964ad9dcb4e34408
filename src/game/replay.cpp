// The replay: the record's decisions drawn on the board one at a time, stepped by keys and buttons.
#include "game/replay.h"

#include <string>
#include <vector>

#include "board/click.h"
#include "board/dice.h"
#include "board/layout.h"
#include "board/messages.h"
#include "board/preview.h"
#include "board/screen_reader.h"
#include "board/setting_keys.h"
#include "board/touch_target.h"
#include "core/game_state.h"
#include "files/player_name.h"
#include "files/record_store.h"
#include "files/setup.h"
#include "game/hint.h"
#include "game/record_commands.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "rules/tally.h"
#include "screen/pointer.h"
#include "screen/text_screen.h"

namespace {

// For the session of a replay from the board: the game and the board it covers, until put back.
struct ReplayRecord {
    bool covering = false;
    GameState game;
    TextScreen screen;
};
ReplayRecord replaying;

constexpr std::string_view kReplayKeys =
    " Replay: Right/N next \xfa Left/P back \xfa Home/End \xfa T the coach's choice \xfa Q leave";

// The board's key line at the foot of the screen, in its own colours, says the replay's keys.
void drawKeyLine() {
    int look = readAttr(kScreenRows, 1);
    setColors(look & 15, (look >> 4) & 7);
    moveCursor(kScreenRows, 1);
    std::string line(kReplayKeys);
    line.resize(kScreenColumns, ' ');
    printText(line);
}

// Decision `d` on the board: as the game showed it when the player chose, or with the coach's choice.
void drawDecision(const ReviewedDecision& d, size_t index, size_t count, bool coach) {
    std::copy(&d.card[0][0], &d.card[0][0] + 15 * 4, &game.scoreCard[0][0]);
    game.bonusPoints = d.bonusPoints;
    game.rollsLeft = d.rollsLeft;
    drawScoreCard();
    const ReviewChoice& shown = coach && d.coached ? d.coach : d.player;
    for (int die = 1; die <= 5; ++die) {
        game.dice[die] = d.dice[die - 1];
        // After the last throw every die is framed yellow; before it, the dice to throw again light cyan.
        bool marked = d.rollsLeft == 0 || (!shown.score && shown.rethrow[die - 1]);
        int color = d.rollsLeft == 0 ? palette::yellow : marked ? palette::lightCyan : palette::cyan;
        drawDieFrame(dieScreenColumn(die), marked, color);
        drawDieFace(dieScreenColumn(die), d.dice[die - 1]);
    }
    showRollsLeft();
    std::vector<std::string> panel = replayPanel(d, index, count, coach);
    showPanelLines({panel[0], panel[1], panel[2]});
    drawKeyLine();
    if (shown.score) {
        pointToBox(shown.row, shown.column);
    } else {
        pointToRoll();
    }
}

enum class Move { none, next, back, first, last, coach, leave };

Move moveOf(const InputEvent& event) {
    if (event.kind == InputEvent::key) {
        if (event.action.kind == KeyAction::jump) return event.action.direction == Arrow::left ? Move::first : Move::last;
        return event.action.kind == KeyAction::hint ? Move::coach : Move::none;
    }
    if (event.kind != InputEvent::press) return Move::none;
    switch (pressTarget(event.at, event.tapped).code) {
        case kTargetRoll: return Move::next;
        case kTargetOops: return Move::back;
        case kTargetQuit: return Move::leave;
        default: return Move::none;
    }
}

// Until the player leaves: each move draws the decision it comes to.
void runReplay(const GameReview& review) {
    size_t count = review.decisions.size(), at = 0;
    bool coach = false, drawn = false;
    clearPreview();
    endNotice();
    while (count > 0) {
        if (!drawn) {
            pointerHide();
            drawDecision(review.decisions[at], at, count, coach);
            pointerShow();
            drawn = true;
        }
        Move move = moveOf(waitForEvent(KeyPlace::replay));
        size_t was = at;
        bool wasCoach = coach;
        switch (move) {
            case Move::next: at = at + 1 < count ? at + 1 : at; break;
            case Move::back: at = at > 0 ? at - 1 : 0; break;
            case Move::first: at = 0; break;
            case Move::last: at = count - 1; break;
            case Move::coach: coach = !coach; break;
            case Move::leave: pointerHide(); return;
            case Move::none: break;
        }
        if (at != was) coach = false;
        drawn = at == was && coach == wasCoach;
    }
}

}  // namespace

void startReplay(int nthLast) {
    game.playerName = readConfiguredName();
    std::optional<ReviewedGame> reviewed;
    if (findFinishedGame(game.playerName, nthLast, reviewed)) platform::endProcess(1, "");
    settings::readSettings();
    if (settings::isOn(settings::kScreenReader)) enableScreenReader();
    enterTextMode();
    platform::closeEndsAtOnce(true);  // nothing to save: a close or Ctrl+C ends at once
    if (pointerReset() == 0) {
        if (!platform::keyboardPresent()) platform::endProcess(0, "");
        pointerForKeyboard();
    }
    loadBoardWithName();
    runReplay(reviewed->review);
    setColors(palette::white, palette::black);  // the terminal handed back clear, the key line too
    clearScreen();
    moveCursor(kScreenRows, 1);
    printText(std::string(kScreenColumns, ' '));
    moveCursor(1, 1);
    platform::endProcess(0, "");
}

void replayFromBoard() {
    std::optional<ReviewedGame> last;
    if (openRecord(game.playerName) == RecordLook::found) last = reviewFinishedGame(1);
    if (!last || last->review.decisions.empty()) {
        showPanelLines({"No finished game to replay yet.", "", ""});
        return;
    }
    replaying = ReplayRecord{true, game, screen};
    runReplay(last->review);
    putBackReplayedGame();
}

void putBackReplayedGame() {
    if (!replaying.covering) return;
    game = replaying.game;
    screen = replaying.screen;
    replaying = ReplayRecord{};
}

void resetReplay() { replaying = ReplayRecord{}; }
