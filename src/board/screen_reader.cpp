// The facts of each wait for the player taken from the game and its screen, described and handed to
// the front end when anything changed.
#include "board/screen_reader.h"

#include <cstring>
#include <optional>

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

void tell(ScreenFacts facts) {
    SpokenPlace place = facts.place;
    std::optional<ScreenFacts>& before = lastAt(place);
    platform::SpokenScreen spoken = describeScreen(before ? &*before : nullptr, facts);
    before = std::move(facts);
    bool board = place == SpokenPlace::board || place == SpokenPlace::question;
    if (board) reader.lastOther.reset();  // a side screen opened again is told afresh
    if (place != SpokenPlace::question) reader.lastQuestion.reset();
    bool fromSideScreen = reader.lastTold && (reader.lastTold->screen == "help" || reader.lastTold->screen == "masters");
    if (board && fromSideScreen) {
        spoken.news = spoken.news.empty() ? "The board." : "The board. " + spoken.news;
    }
    if (spoken.news.empty() && reader.lastTold && *reader.lastTold == spoken) return;
    reader.lastTold = spoken;
    platform::speak(spoken);
}

}  // namespace

void enableScreenReader() { reader.enabled = true; }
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

void resetScreenReader() { reader = Reader{}; }
