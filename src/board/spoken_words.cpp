// The news of each change on the board in words, its dice and buttons with their keys, and the
// whole description of a screen for a reader.
#include "board/spoken_words.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "board/key_words.h"
#include "board/layout.h"
#include "board/target.h"

namespace {

uint8_t charAt(const ScreenFacts& facts, int row, int column) {
    return facts.page[platform::cellOffset(row, column)];
}
uint8_t lookAt(const ScreenFacts& facts, int row, int column) {
    return facts.page[platform::cellOffset(row, column) + 1];
}

bool soundOn(const ScreenFacts& facts) { return soundSwitchLooksOn(lookAt(facts, kSoundLabelRow, kSoundLabelColumn)); }

bool sameSelection(const ScreenFacts& a, const ScreenFacts& b) {
    for (int die = 1; die <= 5; ++die) {
        if (dieSelected(a, die) != dieSelected(b, die)) return false;
    }
    return true;
}

void addSentence(std::string& news, const std::string& sentence) {
    if (sentence.empty()) return;
    if (!news.empty()) news += ' ';
    news += sentence;
}

std::string pointWords(int points) { return std::to_string(points) + (points == 1 ? " point." : " points."); }

std::string boxName(const ScreenFacts& facts, int row, int column) {
    return pageWords(facts, boxScreenRow(row), kCardNameColumn, kCardNameWidth) + ", column " + std::to_string(column);
}

// Boxes filled or emptied since `before`, an upper bonus earned, and the grand total when any was.
std::string scoringWords(const ScreenFacts& before, const ScreenFacts& now) {
    std::string news;
    for (int column = 1; column <= 3; ++column) {
        for (int row = 1; row <= 14; ++row) {
            int16_t was = before.state.scoreCard[row][column], is = now.state.scoreCard[row][column];
            if (was == is) continue;
            std::string box = boxName(now, row, column);
            addSentence(news, is < 0 ? box + " taken back." : box + ": " + pointWords(is));
        }
    }
    for (int column = 1; column <= 3; ++column) {
        int x = boxScreenColumn(column) - 2;
        std::string bonus = pageWords(now, kUpperBonusRow, x, 4);
        if (bonus != "0" && !bonus.empty() && bonus != pageWords(before, kUpperBonusRow, x, 4)) {
            addSentence(news, "Upper bonus in column " + std::to_string(column) + ": " + bonus + " points.");
        }
    }
    if (now.state.bonusPoints > before.state.bonusPoints) {
        addSentence(news, "Bonus roll: " + pointWords(now.state.bonusPoints - before.state.bonusPoints));
    }
    if (!news.empty()) addSentence(news, "Grand total " + grandTotalWords(now) + ".");
    return news;
}

struct Spot {
    int row = 0, column = 0;
};

// The mouse's words of the panel with the keys beside them.
std::string withKeyWords(std::string panel) {
    const struct {
        const char* mouse;
        const char* keys;
    } phrases[] = {
        {"CLICK ON `ROLL' FOR ANOTHER GAME", "Click on ROLL, or press R, for another game."},
        {"the dice you've selected.", "the dice you've selected. With keys: 1 to 5 mark the dice, R throws them."},
    };
    for (const auto& phrase : phrases) {
        size_t at = panel.find(phrase.mouse);
        if (at != std::string::npos) panel.replace(at, std::string(phrase.mouse).size(), phrase.keys);
    }
    return panel;
}

// A question in words with its answers.
std::string questionWords(const ScreenFacts& now) { return panelWords(now) + " Answer YES (Y) or NO (N)."; }

// The question, when it is new or its words changed.
std::string questionNews(const ScreenFacts* before, const ScreenFacts& now, Spot& cursor) {
    std::string panel = panelWords(now);
    if (panel.empty() || (before && panel == panelWords(*before) && !now.messageShown)) return "";
    cursor = {kPanelFirstRow, kPanelColumn};
    return questionWords(now);
}

// What has changed of the dice, the switches and the card since `before`.
struct BoardChange {
    std::string scored;
    bool thrown = false, picked = false;
};

BoardChange boardChange(const ScreenFacts& before, const ScreenFacts& now, std::string& news) {
    BoardChange change;
    change.scored = scoringWords(before, now);
    addSentence(news, change.scored);
    bool ended = now.state.gameOver && !before.state.gameOver;  // the end takes every throw left
    change.thrown = now.state.rollsLeft < before.state.rollsLeft && !ended;
    change.picked = change.scored.empty() && !sameSelection(before, now);  // a new turn frames every die anew
    bool hinted = now.hint.kind != HintNews::none;
    if (change.thrown) addSentence(news, diceWords(now) + " " + throwsLeftWords(now.state.rollsLeft));
    // With no throw left every frame is drawn as chosen: that is no selection.
    if ((change.thrown || change.picked) && now.state.rollsLeft > 0 && !hinted) addSentence(news, selectionWords(now));
    if (soundOn(before) != soundOn(now)) addSentence(news, soundOn(now) ? "Sound on." : "Sound off.");
    if (before.preview != now.preview) addSentence(news, now.preview ? "Preview on." : "Preview off.");
    if (before.quickDice != now.quickDice) addSentence(news, now.quickDice ? "Quick dice on." : "Quick dice off.");
    return change;
}

// The board's news since `before`, and where speech starts.
std::string boardNews(const ScreenFacts* before, const ScreenFacts& now, Spot& cursor) {
    std::string news;
    BoardChange change;
    bool ended = before && now.state.gameOver && !before->state.gameOver;
    if (before) change = boardChange(*before, now, news);
    if (ended) addSentence(news, "Game over. Final score " + grandTotalWords(now) + ".");
    std::string panel = panelWords(now);
    bool changed = !before || panel != panelWords(*before);
    bool told = !panel.empty() && (now.messageShown || (changed && !now.panelToldThisTurn));
    addSentence(news, told ? withKeyWords(panel) : "");
    if (!before) {  // where the game stands: a new game, or one resumed
        addSentence(news, "Grand total " + grandTotalWords(now) + ".");
        if (now.state.rollsLeft < 3 && now.state.dice[1] != 0) addSentence(news, diceWords(now));
        addSentence(news, throwsLeftWords(now.state.rollsLeft));
    }
    std::string hint = hintWords(now);
    addSentence(news, hint);
    if (!(now.request == SpokenRequest::turn && change.thrown)) addSentence(news, requestWords(now));  // told once
    bool pointed = before && now.pointerBox.row != 0 && now.pointerBox != before->pointerBox && hint.empty();
    if (pointed) addSentence(news, boxWords(now, now.pointerBox) + ".");
    if (pointed) {
        cursor = {boxScreenRow(now.pointerBox.row), boxScreenColumn(now.pointerBox.column)};
    } else if (change.thrown || change.picked) {
        cursor = {kDieFaceRow, dieScreenColumn(1)};
    } else if (told) {
        cursor = {kPanelFirstRow, kPanelColumn};
    } else if (!before) {
        cursor = {kRollsLeftRow, kPanelColumn};  // a board resumed with no message: the throws left
    }
    return news;
}

std::string pageText(const ScreenFacts& facts, Spot& first) {
    std::string text;
    for (int row = 1; row <= platform::kScreenRows; ++row) {
        std::string words = pageWords(facts, row);
        if (words.empty()) continue;
        if (first.row == 0) first = {row, 1};
        if (!text.empty()) text += '\n';
        text += words;
    }
    return text;
}

platform::SpokenControl toggle(std::string name, std::string shortcuts, char key, bool pressed) {
    return {std::move(name), std::move(shortcuts), key, true, pressed};
}
platform::SpokenControl button(std::string name, std::string shortcuts, char key, bool enabled = true) {
    return {std::move(name), std::move(shortcuts), key, false, false, enabled};
}

}  // namespace

bool dieSelected(const ScreenFacts& facts, int die) {
    return charAt(facts, kDiceTopRow, dieScreenColumn(die)) == kSelectedDieCorner;
}

// "1", "1 and 2", "1, 2 and 3".
std::string listed(const std::vector<std::string>& items) {
    std::string text;
    for (size_t k = 0; k < items.size(); ++k) {
        if (k > 0) text += k + 1 == items.size() ? " and " : ", ";
        text += items[k];
    }
    return text;
}

std::string diceWords(const ScreenFacts& facts) {
    std::string text = "Dice";
    for (int die = 1; die <= 5; ++die) text += (die == 1 ? " " : ", ") + std::to_string(facts.state.dice[die]);
    return text + ".";
}

std::string throwsLeftWords(int rollsLeft) {
    if (rollsLeft == 0) return "No throws left.";
    return std::to_string(rollsLeft) + (rollsLeft == 1 ? " throw left." : " throws left.");
}

std::string selectionWords(const ScreenFacts& facts) {
    std::vector<std::string> chosen;
    for (int die = 1; die <= 5; ++die) {
        if (dieSelected(facts, die)) chosen.push_back(std::to_string(die));
    }
    if (chosen.empty()) return "Selected: none.";
    return std::string("Selected: ") + (chosen.size() == 1 ? "die " : "dice ") + listed(chosen) + ".";
}

std::string panelWords(const ScreenFacts& facts) {
    std::string text;
    for (int line = 0; line < kPanelLines; ++line) {
        std::string words = pageWords(facts, kPanelFirstRow + line, kPanelColumn, kPanelWidth);
        if (words.empty()) continue;
        if (!text.empty()) text += ' ';
        text += words;
    }
    return text;
}

// The dice and the buttons, each named with its keys from the key table, as a screen reader says
// them: "YES (Y or Plus)"; a die and the sound switch are toggles, pressed or not.
std::vector<platform::SpokenControl> boardControls(const ScreenFacts& facts) {
    std::vector<platform::SpokenControl> controls;
    for (const KeyControl& control : keyControls(KeyPlace::board)) {
        if (control.action.kind != KeyAction::click) continue;
        std::string name(control.words->name);
        int16_t code = hitTest(control.action.row, control.action.column).code;
        if (code == kTargetDie) {
            for (std::string_view key : control.keys) {
                int die = key[0] - '0';
                int16_t face = facts.state.dice[die];
                std::string shows = face == 0 ? "" : ": " + std::to_string(face);
                std::string number(key);
                controls.push_back(toggle(name + " " + number + shows + " (" + number + ")", number, key[0],
                                          dieSelected(facts, die)));
            }
            continue;
        }
        std::vector<std::string> spoken;
        for (std::string_view key : control.keys) spoken.push_back(spokenKeyName(key));
        std::string label = name + " (" + namesTogether(spoken, " or ") + ")", shortcuts = namesTogether(spoken, " ", " ");
        char key = control.keys.front()[0];
        bool asking = facts.place == SpokenPlace::question;
        if (code == kTargetSound) {
            controls.push_back(toggle(label, shortcuts, key, soundOn(facts)));
        } else if (code == kTargetYes || code == kTargetNo) {
            controls.push_back(button(label, shortcuts, key, asking));
        } else if (code == kTargetOops) {
            controls.push_back(button(label, shortcuts, key, facts.state.undoAvailable != 0));
        } else {
            controls.push_back(button(label, shortcuts, key));
        }
    }
    return controls;
}

namespace {

void describeBoard(const ScreenFacts* before, const ScreenFacts& now, platform::SpokenScreen& spoken, Spot& cursor) {
    spoken.screen = "board";
    bool asking = now.place == SpokenPlace::question;
    spoken.news = asking ? questionNews(before, now, cursor) : boardNews(before, now, cursor);
    if (asking) spoken.question = questionWords(now);  // the dialog's text, kept whole at a later wait
    spoken.card = cardTable(now);
    if (now.pointerBox.row != 0) {
        spoken.activeRow = cardTableRow(now.pointerBox);
        spoken.activeColumn = now.pointerBox.column;
        spoken.card[spoken.activeRow][spoken.activeColumn].label = boxWords(now, now.pointerBox);
    }
    std::string bonus = pageWords(now, kTotalsRow, kBonusPointsColumn, 6);
    spoken.totals = "Bonus points " + (bonus.empty() ? std::string("0") : bonus) + ". Grand total " +
                    grandTotalWords(now) + ".";
    spoken.controls = boardControls(now);
}

constexpr const char* kHelpKeys =
    "Down and Up: line by line. Space or Page Down: the next page. Page Up: the page before. Escape or Q: the board.";
constexpr const char* kMastersKeys = "Down and Up: line by line. Escape or any other key: the board.";

void describeSideScreen(const ScreenFacts* before, const ScreenFacts& now, platform::SpokenScreen& spoken, Spot& cursor) {
    bool help = now.place == SpokenPlace::help;
    spoken.screen = help ? "help" : "masters";
    Spot first;
    spoken.text = pageText(now, first);
    std::string page = pageWords(now, kSmallButtonRow + 1, kHelpNextColumn + kSmallButtonWidth, 20);
    spoken.title = help ? "Help, " + (page.empty() ? std::string("page") : page) : "The masters";
    if (help && !spoken.title.empty()) spoken.title[6] = static_cast<char>(std::tolower(spoken.title[6]));
    spoken.keys = help ? kHelpKeys : kMastersKeys;
    // The keys when the screen opens; a page turned, its title.
    if (!before || before->place != now.place) {
        spoken.news = spoken.title + ". " + spoken.keys;
        cursor = first;
    } else if (before->page != now.page) {
        spoken.news = spoken.title + ".";
        cursor = first;
    }
}

constexpr int kSetupPromptRow = 21;

void describeSetup(const ScreenFacts* before, const ScreenFacts& now, platform::SpokenScreen& spoken, Spot& cursor) {
    spoken.screen = "setup";
    Spot first;
    spoken.text = pageText(now, first);
    spoken.nameLabel = pageWords(now, now.fieldRow, 1, now.fieldColumn - 1);
    spoken.nameField = pageWords(now, now.fieldRow, now.fieldColumn, now.fieldWidth);
    if (!before || before->place != now.place) {
        spoken.news = "Player setup. " + pageWords(now, kSetupPromptRow) + " " + spoken.nameLabel + " " + spoken.nameField;
    }
    int typed = std::min(static_cast<int>(now.state.playerName.size()), now.fieldWidth - 1);
    cursor = {now.fieldRow, now.fieldColumn + typed};
}

}  // namespace

platform::SpokenScreen describeScreen(const ScreenFacts* before, const ScreenFacts& now) {
    platform::SpokenScreen spoken;
    Spot cursor;
    if (now.place == SpokenPlace::board || now.place == SpokenPlace::question) {
        describeBoard(before, now, spoken, cursor);
    } else if (now.place == SpokenPlace::setup) {
        describeSetup(before, now, spoken, cursor);
    } else {
        describeSideScreen(before, now, spoken, cursor);
    }
    spoken.cursorRow = cursor.row;
    spoken.cursorColumn = cursor.column;
    return spoken;
}
