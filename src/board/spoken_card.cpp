// The board's page in words: rows of text without frames, the score card as a table, a box alone.
#include <algorithm>
#include <array>
#include <cctype>
#include <utility>
#include <string>
#include <vector>

#include "board/layout.h"
#include "board/spoken_words.h"
#include "core/score_rules.h"
#include "platform/glyphs.h"
#include "platform/utf8.h"

namespace {

// Code page 437's letters, signs and symbols are read; its frames, blocks and shades are not.
bool spokenGlyph(uint8_t code) { return code != 0 && !(code >= 176 && code <= 223); }

// The four cells of the card's column 1..3 on a screen row: the box, or the figure right-aligned in it.
constexpr int fieldColumn(int column) { return boxScreenColumn(column) - 2; }
constexpr int kFieldWidth = 4;

// The card's lines on the screen: the upper boxes and their figures, then the lower ones and theirs.
constexpr int kUpperLines = kUpperTotalRow - kUpperBoxesFirstRow + 1;
constexpr int kLowerLines = kColumnTotalRow - kLowerBoxesFirstRow + 1;
constexpr std::array<int, kUpperLines + kLowerLines> kCardRows = [] {
    std::array<int, kUpperLines + kLowerLines> rows{};
    for (int k = 0; k < kUpperLines; ++k) rows[static_cast<size_t>(k)] = kUpperBoxesFirstRow + k;
    for (int k = 0; k < kLowerLines; ++k) rows[static_cast<size_t>(kUpperLines + k)] = kLowerBoxesFirstRow + k;
    return rows;
}();

bool isBoxRow(int screenRow) {
    return (screenRow >= kUpperBoxesFirstRow && screenRow <= kUpperBoxesLastRow) ||
           (screenRow >= kLowerBoxesFirstRow && screenRow <= kLowerBoxesLastRow);
}

platform::SpokenCell cardCell(const ScreenFacts& facts, int screenRow, int column) {
    std::string shown = pageWords(facts, screenRow, fieldColumn(column), kFieldWidth);
    std::string name = pageWords(facts, screenRow, kCardNameColumn, kCardNameWidth);
    std::string text = shown == "__" ? "empty" : shown;
    if (!isBoxRow(screenRow) && text.empty()) return {"", ""};
    return {text, name + ", column " + std::to_string(column) + ", " + text};
}

bool isLetter(const std::string& word) { return word.size() == 1 && std::isalpha(static_cast<unsigned char>(word[0])); }

// The words read out: letters spaced out as a title ("T H E   M A S T E R S") joined into their words,
// a die's pips ("o") left out, each word in UTF-8.
std::string spokenText(const std::vector<std::pair<int, std::string>>& words) {
    std::string text;
    bool joining = false;
    for (size_t k = 0; k < words.size(); ++k) {
        const std::string& word = words[k].second;
        if (word == "o") continue;
        bool spaced = isLetter(word) && ((k > 0 && words[k].first == 1 && isLetter(words[k - 1].second)) ||
                                         (k + 1 < words.size() && words[k + 1].first == 1 && isLetter(words[k + 1].second)));
        if (!text.empty() && !(spaced && joining && words[k].first == 1)) text += ' ';
        joining = spaced;
        for (char c : word) utf8::append(text, kCp437ToUnicode[static_cast<uint8_t>(c)]);
    }
    return text;
}

}  // namespace

std::string pageWords(const ScreenFacts& facts, int row, int column, int width) {
    // The cells as text, frames and blocks as blanks; then the words, each with the blanks before it.
    std::string cells;
    for (int at = column; at < column + width && at <= platform::kScreenColumns; ++at) {
        uint8_t code = facts.page[platform::cellOffset(row, at)];
        cells += spokenGlyph(code) ? static_cast<char>(code) : ' ';
    }
    std::vector<std::pair<int, std::string>> words;  // blanks before, the word's CP437 bytes
    for (size_t at = 0; at < cells.size();) {
        size_t start = cells.find_first_not_of(' ', at);
        if (start == std::string::npos) break;
        size_t end = std::min(cells.find(' ', start), cells.size());
        words.push_back({static_cast<int>(start - at), cells.substr(start, end - start)});
        at = end;
    }
    return spokenText(words);
}

std::vector<std::vector<platform::SpokenCell>> cardTable(const ScreenFacts& facts) {
    std::vector<std::vector<platform::SpokenCell>> table;
    std::vector<platform::SpokenCell> headings{{"Score card", ""}};
    for (int column = 1; column <= 3; ++column) {
        std::string factor = pageWords(facts, kCardHeadingRow, fieldColumn(column), kFieldWidth);
        headings.push_back({"Column " + std::to_string(column) + " (" + factor + ")", ""});
    }
    table.push_back(headings);
    for (int screenRow : kCardRows) {
        std::vector<platform::SpokenCell> line{{pageWords(facts, screenRow, kCardNameColumn, kCardNameWidth), ""}};
        for (int column = 1; column <= 3; ++column) line.push_back(cardCell(facts, screenRow, column));
        table.push_back(line);
    }
    return table;
}

std::string boxWords(const ScreenFacts& facts, const CardBox& box) {
    platform::SpokenCell cell = cardCell(facts, boxScreenRow(box.row), box.column);
    const GameState& state = facts.state;
    bool thrown = state.rollsLeft < 3 && state.dice[1] != 0 && !state.gameOver;
    if (!thrown || cell.text != "empty") return cell.label;
    int16_t dice[5];
    std::copy(state.dice + 1, state.dice + 6, dice);
    return cell.label + ", would score " + std::to_string(rowScore(box.row, dice));
}

// The table's row of a box: the headings come first, the upper boxes' figures lie between the sections.
int cardTableRow(const CardBox& box) {
    int screenRow = boxScreenRow(box.row);
    for (int k = 0; k < static_cast<int>(std::size(kCardRows)); ++k) {
        if (kCardRows[k] == screenRow) return k + 1;
    }
    return -1;
}
