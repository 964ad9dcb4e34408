// The keys' words come from the key table: the board's key line in MAIN.IMG, help page 9 and the
// manual page name every key of every control with its words; the key line fits the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "board/key_table.h"
#include "board/key_words.h"

namespace {

namespace fs = std::filesystem;

std::string readSource(const fs::path& path) {
    std::ifstream in(fs::path(VOR_SOURCE_DIR) / path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The words of `text`, commas and full stops left off, with "1 .. 5" and "1-5" as the digits between.
std::vector<std::string> tokensOf(const std::string& text) {
    std::string plain = std::regex_replace(text, std::regex(R"(\b(\d) ?(-|\.\.) ?(\d)\b)"), "$1~$3");
    plain = std::regex_replace(plain, std::regex("[,;.]( |$)"), " ");
    std::vector<std::string> tokens;
    std::istringstream words(plain);
    for (std::string word; words >> word;) {
        if (word.size() == 3 && word[1] == '~') {
            for (char digit = word[0]; digit <= word[2]; ++digit) tokens.push_back(std::string(1, digit));
        } else {
            tokens.push_back(word);
        }
    }
    if (plain.find("arrow keys") != std::string::npos) tokens.insert(tokens.end(), {"Up", "Down", "Left", "Right"});
    return tokens;
}

// Whether `text` names every key of `control` and its name.
bool names(const std::string& text, const KeyControl& control) {
    std::vector<std::string> tokens = tokensOf(text);
    for (std::string_view key : control.keys) {
        if (std::find(tokens.begin(), tokens.end(), keyName(key)) == tokens.end()) return false;
    }
    return lowered(text).find(lowered(std::string(control.words->name))) != std::string::npos;
}

const KeyPlace kPlaces[] = {KeyPlace::board, KeyPlace::question, KeyPlace::help};

// Every control of the table against the pieces of a text: one piece must name it whole.
void expectEveryControlIn(const std::vector<std::string>& pieces, const char* source) {
    for (KeyPlace place : kPlaces) {
        for (const KeyControl& control : keyControls(place)) {
            bool found = std::any_of(pieces.begin(), pieces.end(), [&](const std::string& piece) { return names(piece, control); });
            EXPECT_TRUE(found) << source << " does not name " << keysAndWords(control);
        }
    }
}

// The screen rows of a screen image's source: the 80 glyphs of each "NN|...|" line.
std::vector<std::string> sourceRows(const fs::path& path) {
    std::vector<std::string> rows;
    std::istringstream lines(readSource(path));
    for (std::string line; std::getline(lines, line);) {
        if (line.size() > 4 && std::isdigit(static_cast<unsigned char>(line[0])) && line[2] == '|') {
            rows.push_back(line.substr(3, line.rfind('|') - 3));
        }
    }
    return rows;
}

// The manual's KEYS section as its paragraphs (split at .TP and .PP), the troff requests made text.
std::vector<std::string> manualKeyParagraphs() {
    std::string page = readSource("dist/vor.6");
    size_t from = page.find(".SH KEYS"), to = page.find(".SH", from + 1);
    std::istringstream lines(page.substr(from, to - from));
    std::vector<std::string> paragraphs(1);
    for (std::string line; std::getline(lines, line);) {
        if (line == ".TP" || line == ".PP") {
            paragraphs.emplace_back();
            continue;
        }
        line = std::regex_replace(line, std::regex(R"(\\-)"), "-");
        if (line.rfind(".B", 0) == 0) line = std::regex_replace(line.substr(line.find(' ') + 1), std::regex("\" ?"), "");
        paragraphs.back() += line + " ";
    }
    return paragraphs;
}

TEST(KeyWords, TheBoardsKeyLineIsTheTablesAndFitsTheScreen) {
    std::string line = boardKeyLine();
    EXPECT_EQ(line.size(), 80u);
    std::vector<std::string> rows = sourceRows("data/screens/MAIN.IMG.txt");
    ASSERT_EQ(rows.size(), 25u);
    EXPECT_EQ(rows[24], line);
    for (std::string_view key : {"T", "P", "F"}) EXPECT_NE(line.find(std::string(" ") + key.data() + " "), std::string::npos) << key;
}

TEST(KeyWords, HelpPageNineNamesEveryKeyWithItsWords) {
    expectEveryControlIn(sourceRows("data/screens/HELP.PG9.txt"), "HELP.PG9");
}

TEST(KeyWords, TheManualNamesEveryKeyWithItsWords) { expectEveryControlIn(manualKeyParagraphs(), "vor.6"); }

TEST(KeyWords, KeysAreNamedTogetherAsTheTextsWriteThem) {
    const struct {
        std::vector<std::string_view> keys;
        const char* last;
        const char* named;
    } cases[] = {
        {{"R", " "}, ", ", "R, Space"},
        {{"O", "!", "\b"}, " or ", "O, ! or Backspace"},
        {{"1", "2", "3", "4", "5"}, ", ", "1-5"},
        {{"1", "2"}, " or ", "1 or 2"},
        {{std::string_view("\0H", 2), std::string_view("\0P", 2), std::string_view("\0K", 2), std::string_view("\0M", 2)}, ", ",
         "arrow keys"},
        {{"\x1b", "Q"}, " or ", "Esc or Q"},
        {{std::string_view("\0G", 2), std::string_view("\0O", 2)}, ", ", "Home, End"},
    };
    for (const auto& c : cases) EXPECT_EQ(keysNamed(c.keys, c.last), c.named);
}

}  // namespace
