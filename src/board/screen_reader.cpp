// The facts of each wait for the player taken from the game and its screen, described and handed to
// the front end when anything changed.
#include "board/screen_reader.h"

#include <cstring>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/settings.h"
#include "screen/pointer.h"

namespace {

struct Reader {
    bool enabled = false;
    std::optional<ScreenFacts> lastBoard;     // the board between its questions
    std::optional<ScreenFacts> lastQuestion;  // the question being asked
    std::optional<ScreenFacts> lastOther;     // the setup and side screens
    std::optional<platform::SpokenScreen> lastTold;
    // Since the last wait told.
    bool messageShown = false;
    HintNews hint;
    SpokenRequest request = SpokenRequest::none;
    // The panel's words told in this turn (the game's tally count), so that a remark is told once a turn.
    int16_t turn = -1;
    std::vector<std::string> panelsThisTurn;
};
Reader reader;

std::optional<ScreenFacts>& lastAt(SpokenPlace place) {
    if (place == SpokenPlace::board) return reader.lastBoard;
    return place == SpokenPlace::question ? reader.lastQuestion : reader.lastOther;
}

}  // namespace

ScreenFacts screenFacts(SpokenPlace place) {
    ScreenFacts facts;
    facts.place = place;
    facts.state = game;
    std::memcpy(facts.page.data(), platform::videoMemory(), facts.page.size());
    platform::PointerState at = pointerState();
    facts.pointerBox = boxAtCell(pixelToCell(at.y), pixelToCell(at.x));
    facts.preview = settings::isOn(settings::kPreview);
    facts.quickDice = settings::isOn(settings::kQuickDice);
    return facts;
}

namespace {

// What has come since the last wait, into the facts; the panel's words noted for the turn.
void addSinceLastWait(ScreenFacts& facts, bool fromSideScreen) {
    facts.messageShown = reader.messageShown;
    facts.hint = reader.hint;
    facts.request = reader.request;
    if (fromSideScreen && facts.request == SpokenRequest::none) facts.request = SpokenRequest::turn;
    reader.messageShown = false;
    reader.hint = {};
    reader.request = SpokenRequest::none;
    int16_t turn = facts.state.gameOver ? int16_t{-2} : facts.state.turnCount;
    if (turn != reader.turn) reader.panelsThisTurn.clear();
    reader.turn = turn;
    std::string panel = panelWords(facts);
    std::vector<std::string>& told = reader.panelsThisTurn;
    facts.panelToldThisTurn = std::find(told.begin(), told.end(), panel) != told.end();
    if (!facts.panelToldThisTurn) told.push_back(panel);
}

void tell(ScreenFacts facts) {
    platform::screenStands();
    SpokenPlace place = facts.place;
    bool fromSideScreen = reader.lastTold && (reader.lastTold->screen == "help" || reader.lastTold->screen == "masters");
    bool board = place == SpokenPlace::board || place == SpokenPlace::question;
    if (board) addSinceLastWait(facts, fromSideScreen);
    std::optional<ScreenFacts>& before = lastAt(place);
    platform::SpokenScreen spoken = describeScreen(before ? &*before : nullptr, facts);
    before = std::move(facts);
    if (board) reader.lastOther.reset();  // a side screen opened again is told afresh
    if (place != SpokenPlace::question) reader.lastQuestion.reset();
    if (board && fromSideScreen) {
        spoken.news = spoken.news.empty() ? "The board." : "The board. " + spoken.news;
    }
    if (spoken.news.empty() && reader.lastTold && *reader.lastTold == spoken) return;
    reader.lastTold = spoken;
    platform::speak(spoken);
}

}  // namespace

void enableScreenReader() {
    reader.enabled = true;
    platform::expectSpeech();
}
bool screenReaderEnabled() { return reader.enabled; }

void tellScreenReader(SpokenPlace place) {
    if (reader.enabled) tell(screenFacts(place));
}

void tellScreenReader(KeyPlace place) {
    switch (place) {
        case KeyPlace::board:
        case KeyPlace::replay: return tellScreenReader(SpokenPlace::board);  // a replay is told as the board
        case KeyPlace::question: return tellScreenReader(SpokenPlace::question);
        case KeyPlace::help: return tellScreenReader(SpokenPlace::help);
        case KeyPlace::masters: return tellScreenReader(SpokenPlace::masters);
    }
}

void tellScreenReaderOfNameField(int row, int column, int width) {
    if (!reader.enabled) return;
    ScreenFacts facts = screenFacts(SpokenPlace::setup);
    facts.fieldRow = row;
    facts.fieldColumn = column;
    facts.fieldWidth = width;
    tell(std::move(facts));
}

void noteMessageShown() { reader.messageShown = true; }
void tellHint(const HintNews& hint) { reader.hint = hint; }
void askScreenReader(SpokenRequest request) { reader.request = request; }
SpokenRequest spokenRequest(AskKey key) {
    switch (key) {
        case AskKey::turn: return SpokenRequest::turn;
        case AskKey::emptyBoxes: return SpokenRequest::emptyBoxes;
        case AskKey::upperSums: return SpokenRequest::upperSums;
    }
    return SpokenRequest::none;
}

void resetScreenReader() { reader = Reader{}; }
