// Player setup: the configured name, the setup screen, the mouse check and the name editor.
#include "files/setup.h"

#include <cmath>
#include <optional>
#include <string>

#include "board/click.h"
#include "board/touch_target.h"
#include "board/layout.h"
#include "board/messages.h"
#include "board/screen_reader.h"
#include "core/error_policy.h"
#include "core/game_files.h"
#include "core/game_state.h"
#include "files/file_failure.h"
#include "files/player_name.h"
#include "platform/keystrokes.h"
#include "platform/platform.h"
#include "screen/cp437.h"
#include "screen/pointer.h"
#include "screen/sound.h"
#include "screen/text_screen.h"

namespace {

constexpr size_t kNameLength = 19;

// For the session of setup: why the accepted name was not kept, until the board has said so.
struct SetupRecord {
    std::optional<NameNotKept> nameNotKept;
};
SetupRecord setupState;


void loadOrEnd(const char* image) {
    ImageResult loaded = loadScreenImage(image);
    if (loaded != ImageResult::ok) handleError(failureOf(loaded), Operation::setupScreens);
}

void writeAt(int row, int column, int foreground, int background, const std::string& text) {
    setColors(foreground, background);
    moveCursor(row, column);
    printText(text);
}

// Without a mouse the game goes on with the keyboard; without a keyboard either, it ends here.
void reportNoMouse(const std::string& configured) {
    writeAt(kSetupMouseRow, kSetupMarkColumn, palette::red + palette::blink, palette::grey, cp437("■"));
    playMusic("MFL3O0E");
    writeAt(kSetupMouseRow, kSetupMouseWordColumn, palette::red, palette::grey, "Not available");
    moveCursor(kSetupEndRow, 1);
    if (!platform::keyboardPresent()) platform::endProcess(0, "");
    pointerForKeyboard();
    writeAt(kNameFieldRow, kNameFieldColumn, palette::magenta, palette::grey, configured);
}

void reportMouse(int buttons, const std::string& configured) {
    playTone(3000, 1);
    writeAt(kSetupMouseRow, kSetupMarkColumn, palette::lightGreen, palette::grey, cp437("■"));
    writeAt(kSetupMouseRow, kSetupMouseWordColumn, palette::lightCyan, palette::grey, "Installed");
    pointerShow();
    writeAt(kSetupButtonsRow, kSetupMarkColumn, palette::lightGreen, palette::grey, cp437("■"));
    setColors(palette::lightCyan, palette::grey);
    moveCursor(kSetupButtonsRow, kSetupButtonCountColumn);
    printNumber(static_cast<int16_t>(buttons));
    printText("button");
    writeAt(kNameFieldRow, kNameFieldColumn, palette::magenta, palette::grey, configured);
}

// The OK button's pieces in drawing order, with their edge group: 0 top-left, 1 label, 2 bottom-right.
struct Piece {
    int row, column, group;
    const char* text;
};
constexpr Piece kOkPieces[] = {
    {kOkTop, kOkLeft, 0, "┌────"},    {kOkTop + 1, kOkLeft, 0, "│"},     {kOkBottom, kOkLeft, 0, "└"},
    {kOkTop + 1, kOkLeft + 2, 1, "OK"}, {kOkTop, kOkRight, 2, "┐"},       {kOkTop + 1, kOkRight, 2, "│"},
    {kOkBottom, kOkLeft + 1, 2, "────┘"},
};

void drawOkButton(const int (&colors)[3]) {
    for (const Piece& piece : kOkPieces) writeAt(piece.row, piece.column, colors[piece.group], palette::grey, cp437(piece.text));
}

void pressOkButton() {
    pointerHide();
    drawOkButton({palette::black, palette::black, palette::white});
    toneEffect(1);
    pointerShow();
    waitForRelease();
    pointerHide();
    drawOkButton({palette::white, palette::darkGrey, palette::black});
    pointerShow();
}

void redrawNameField() {
    pointerHide();
    std::string field = game.playerName;
    field.resize(kNameLength, ' ');
    writeAt(kNameFieldRow, kNameFieldColumn, palette::magenta, palette::grey, field);
    pointerShow();
}

// One key of the name editor; gives true when the key accepts the name, sets `refused` when the
// key cannot go in.
bool editName(const std::string& key, const std::string& configured, bool& refused) {
    int code = static_cast<unsigned char>(key[0]);
    if (code == 13) return true;
    bool full = game.playerName.size() >= kNameLength;
    if ((code == 8 && game.playerName.empty()) || (code >= 32 && code <= 122 && full) ||
        (code != 8 && (code < 32 || code > 122))) {
        refused = true;
        return false;
    }
    if (code == 8 && game.playerName != configured) {
        game.playerName.pop_back();
    } else {
        if (game.playerName == configured) game.playerName.clear();
        if (code != 8) game.playerName.push_back(static_cast<char>(code));
    }
    redrawNameField();
    return false;
}

// The keys typed so far, in one go, starting with `key`: keys that cannot go in buzz once for all of
// them, so that a paste or a held key does not keep the editor buzzing long after it.
bool editKeys(std::string key, const std::string& configured) {
    bool refused = false, accepted = false;
    for (; !key.empty() && !accepted; key = accepted ? "" : platform::keyPoll()) {
        if (key == keystroke::kEscape) platform::endProcess(0, "");  // nothing to save yet: as a close
        accepted = editName(key, configured, refused);
    }
    if (refused) toneEffect(4);
    return accepted;
}

// The setup screen's two elements, for a tap's nearest one: OK and the name field.
constexpr int16_t kOkElement = 1, kNameFieldElement = 2;
Target setupElement(int row, int column) {
    Target element;
    bool inField = column >= kNameFieldColumn && column < kNameFieldColumn + static_cast<int>(kNameLength);
    if (row >= kOkTop && row <= kOkBottom && column >= kOkLeft && column <= kOkRight) element.code = kOkElement;
    if (row == kNameFieldRow && inField) element.code = kNameFieldElement;
    return element;
}

bool okButtonHit(const platform::PointerState& sample) {
    Cell at{static_cast<int16_t>(pixelToCell(sample.y)), static_cast<int16_t>(pixelToCell(sample.x))};
    Target hit = platform::pointerTouched() ? nearestTarget(at, setupElement) : setupElement(at.row, at.column);
    return hit.code == kOkElement;
}

// Waits for the player to accept a name; an empty one brings the configured name back.
void runNameEditor(const std::string& configured) {
    for (;;) {
        platform::PointerState sample = pointerState();
        std::string key = platform::keyPoll();
        bool accepted = false;
        if (sample.buttons != 0) {
            if (!okButtonHit(sample)) {
                waitForPlayer(kIdleWaitMs);
                continue;
            }
            pressOkButton();
            accepted = true;
        } else if (key.empty()) {
            tellScreenReaderOfNameField(kNameFieldRow, kNameFieldColumn, static_cast<int>(kNameLength));
            waitForPlayer(kIdleWaitMs);
            continue;
        } else {
            accepted = editKeys(key, configured);
        }
        if (!accepted) continue;
        if (!game.playerName.empty()) return;
        playMusic("MBL3O0E");
        pointerHide();
        writeAt(kNameFieldRow, kNameFieldColumn, palette::magenta, palette::grey, configured);
        pointerShow();
        game.playerName = configured;
    }
}

}  // namespace

void runPlayerSetup() {
    std::string configured = readConfiguredName();
    game.playerName = configured;
    enterTextMode();
    platform::closeEndsAtOnce(true);
    loadOrEnd(kSetupImage);
    writeAt(kSetupVersionRow, kSetupVersionColumn, palette::yellow, palette::grey, game.versionText);
    int buttons = pointerReset();
    if (buttons == 0) {
        reportNoMouse(configured);
    } else {
        reportMouse(buttons, configured);
    }
    platform::textFieldAt(kNameFieldRow, kNameFieldColumn, static_cast<int>(kNameLength));
    runNameEditor(configured);
    platform::textFieldAt(0, 0, 0);
    setupState = SetupRecord{};
    if (game.playerName != configured) setupState.nameNotKept = keepPlayerName(game.playerName);

    pointerHide();
    platform::closeEndsAtOnce(false);
    loadBoardWithName();
    pointerMoveTo(kPointerStartX, kPointerStartY);
    pointerShow();
    showMessage(kMessageGreeting);
}

void loadBoardWithName() {
    double spare = static_cast<double>(kBoardNameWidth) - static_cast<double>(game.playerName.size());
    int column = static_cast<int>(std::nearbyint(spare / 2.0 + kBoardNameColumn));
    loadOrEnd(kBoardImage);
    writeAt(kBoardNameRow, column, palette::magenta, palette::grey, game.playerName);
}

void tellNameNotKept() {
    if (!setupState.nameNotKept) return;
    if (setupState.nameNotKept->readsAsComment) {
        showMessage(kMessageNameNotKeptComment);
    } else {
        showNameNotKeptMessage(setupState.nameNotKept->error);
    }
    setupState = SetupRecord{};
}

void resetSetup() { setupState = SetupRecord{}; }
