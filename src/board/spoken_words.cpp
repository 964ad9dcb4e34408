// The news of each change on the board in words, its dice and buttons with their keys, and the
// whole description of a screen for a reader.
#include "board/spoken_words.h"

#include <algorithm>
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

bool dieSelected(const ScreenFacts& facts, int die) {
    return charAt(facts, kDiceTopRow, dieScreenColumn(die)) == kSelectedDieCorner;
}
bool soundOn(const ScreenFacts& facts) { return soundSwitchLooksOn(lookAt(facts, kSoundLabelRow, kSoundLabelColumn)); }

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

bool sameSelection(const ScreenFacts& a, const ScreenFacts& b) {
    for (int die = 1; die <= 5; ++die) {
        if (dieSelected(a, die) != dieSelected(b, die)) return false;
    }
    return true;
}

// The panel's three lines joined.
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

void addSentence(std::string& news, const std::string& sentence) {
    if (sentence.empty()) return;
    if (!news.empty()) news += ' ';
    news += sentence;
}

// Boxes filled or emptied since `before`, and the grand total when any was.
std::string scoringWords(const ScreenFacts& before, const ScreenFacts& now) {
    std::string news;
    for (int column = 1; column <= 3; ++column) {
        for (int row = 1; row <= 14; ++row) {
            int16_t was = before.state.scoreCard[row][column], is = now.state.scoreCard[row][column];
            if (was == is) continue;
            std::string box = pageWords(now, boxScreenRow(row), kCardNameColumn, kCardNameWidth) + ", column " + std::to_string(column);
            addSentence(news, is < 0 ? box + " taken back." : box + ": " + std::to_string(is) + " points.");
        }
    }
    if (now.state.bonusPoints > before.state.bonusPoints) {
        addSentence(news, "Bonus roll: " + std::to_string(now.state.bonusPoints - before.state.bonusPoints) + " points.");
    }
    if (!news.empty()) addSentence(news, "Grand total " + std::to_string(now.state.grandTotal) + ".");
    return news;
}

struct Spot {
    int row = 0, column = 0;
};

// A question in words with its answers, when it is new or its words changed.
std::string questionNews(const ScreenFacts* before, const ScreenFacts& now, Spot& cursor) {
    std::string panel = panelWords(now);
    if (panel.empty() || (before && panel == panelWords(*before))) return "";
    cursor = {kPanelFirstRow, kPanelColumn};
    return panel + " Answer YES (Y) or NO (N).";
}

// The board's news since `before`, and where speech starts.
std::string boardNews(const ScreenFacts* before, const ScreenFacts& now, Spot& cursor) {
    std::string news;
    bool thrown = false, pointed = false, picked = false;
    if (before) {
        std::string scored = scoringWords(*before, now);
        addSentence(news, scored);
        bool ended = now.state.gameOver && !before->state.gameOver;  // the end takes every throw left
        thrown = now.state.rollsLeft < before->state.rollsLeft && !ended;
        picked = scored.empty() && !sameSelection(*before, now);  // a new turn frames every die anew
        if (thrown) addSentence(news, diceWords(now) + " " + throwsLeftWords(now.state.rollsLeft));
        if (thrown || picked) addSentence(news, selectionWords(now));
        if (soundOn(*before) != soundOn(now)) addSentence(news, soundOn(now) ? "Sound on." : "Sound off.");
        if (before->preview != now.preview) addSentence(news, now.preview ? "Preview on." : "Preview off.");
        if (before->quickDice != now.quickDice) addSentence(news, now.quickDice ? "Quick dice on." : "Quick dice off.");
    }
    std::string panel = panelWords(now);
    bool told = !panel.empty() && (!before || panel != panelWords(*before));
    addSentence(news, told ? panel : "");
    if (!before) addSentence(news, throwsLeftWords(now.state.rollsLeft));  // where the turn stands
    if (before && now.state.gameOver && !before->state.gameOver) {
        addSentence(news, "Game over. Final score " + std::to_string(now.state.grandTotal) + ".");
    }
    if (before && now.pointerBox.row != 0 && now.pointerBox != before->pointerBox) {
        pointed = true;
        addSentence(news, boxWords(now, now.pointerBox) + ".");
    }
    if (pointed) {
        cursor = {boxScreenRow(now.pointerBox.row), boxScreenColumn(now.pointerBox.column)};
    } else if (thrown || picked) {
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
platform::SpokenControl button(std::string name, std::string shortcuts, char key) {
    return {std::move(name), std::move(shortcuts), key, false, false};
}

}  // namespace

// The dice and the buttons, each named with its keys from the key table: "ROLL (R or Space)"; a die
// and the sound switch are toggles, pressed or not.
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
        std::string shortcuts;
        for (std::string_view key : control.keys) {
            if (!shortcuts.empty()) shortcuts += ' ';
            shortcuts += keyName(key);
        }
        std::string label = name + " (" + keysNamed(control.keys, " or ") + ")";
        char key = control.keys.front()[0];
        if (code == kTargetSound) {
            controls.push_back(toggle(label, shortcuts, key, soundOn(facts)));
        } else {
            controls.push_back(button(label, shortcuts, key));
        }
    }
    return controls;
}

platform::SpokenScreen describeScreen(const ScreenFacts* before, const ScreenFacts& now) {
    platform::SpokenScreen spoken;
    Spot cursor;
    if (now.place == SpokenPlace::board || now.place == SpokenPlace::question) {
        spoken.screen = "board";
        bool asking = now.place == SpokenPlace::question;
        spoken.news = asking ? questionNews(before, now, cursor) : boardNews(before, now, cursor);
        spoken.card = cardTable(now);
        if (now.pointerBox.row != 0) {
            spoken.activeRow = cardTableRow(now.pointerBox);
            spoken.activeColumn = now.pointerBox.column;
            spoken.card[spoken.activeRow][spoken.activeColumn].label = boxWords(now, now.pointerBox);
        }
        spoken.totals = "Bonus points " + std::to_string(now.state.bonusPoints) + ". Grand total " +
                        std::to_string(now.state.grandTotal) + ".";
        spoken.controls = boardControls(now);
    } else {
        bool setup = now.place == SpokenPlace::setup;
        spoken.screen = setup ? "setup" : now.place == SpokenPlace::help ? "help" : "masters";
        Spot first;
        spoken.text = pageText(now, first);
        bool changed = !before || before->place != now.place || before->page != now.page;
        if (!setup && changed) {
            spoken.news = spoken.text;
            cursor = first;
        }
        if (!before || before->place != now.place) spoken.news = spoken.text;
        if (setup) {
            spoken.nameLabel = pageWords(now, now.fieldRow, 1, now.fieldColumn - 1);
            spoken.nameField = pageWords(now, now.fieldRow, now.fieldColumn, now.fieldWidth);
            int typed = std::min(static_cast<int>(now.state.playerName.size()), now.fieldWidth - 1);
            cursor = {now.fieldRow, now.fieldColumn + typed};
        }
    }
    spoken.cursorRow = cursor.row;
    spoken.cursorColumn = cursor.column;
    return spoken;
}
