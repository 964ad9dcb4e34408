// What the game tells a screen reader over a turn played by keys on the scripted platform: the setup
// screen, the greeting, a throw, a die chosen, an arrow, the zero question, YES and the scoring, a
// side screen and the board again; and nothing at all until it is asked for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/screen_reader.h"
#include "platform/scripted/scripted.h"
#include "support/game_run.h"

namespace {

constexpr double kPause = 8.0;  // longer than any throw with its tunes
const std::string kUp("\0H", 2), kEscape("\x1b", 1);

std::vector<std::string> newsTold() {
    std::vector<std::string> news;
    for (const platform::SpokenScreen& told : scripted::spokenScreens()) {
        if (!told.news.empty()) news.push_back(told.news);
    }
    return news;
}

class ScreenReaderFlow : public testing::Test {
protected:
    void SetUp() override { vortest::resetProgram(); }
    void scriptTurn() {
        scripted::key("\r", kPause);
        scripted::queueDieFaces({6, 6, 5, 2, 1});
        for (const std::string& key : {std::string("r"), std::string("1"), kUp, kUp, kUp, std::string("\r"),
                                       std::string("y"), std::string("h"), kEscape}) {
            scripted::key(key, kPause);
        }
    }
    vortest::GameDirectory dir;
};

TEST_F(ScreenReaderFlow, ATurnToldStepByStep) {
    enableScreenReader();
    scriptTurn();
    vortest::runProgram();
    std::vector<std::string> news = newsTold();
    ASSERT_GE(news.size(), 9u);
    EXPECT_EQ(scripted::spokenScreens().front().screen, "setup");
    EXPECT_NE(news[0].find("Player name: John Doe"), std::string::npos) << news[0];
    const std::vector<std::string> expected = {
        "Hello, John Doe.",
        "Dice 6, 6, 5, 2, 1. 2 throws left. Selected: none.",
        "Selected: die 1.",
        "Ones, column 1, empty, would score 1.",
        "Chance, column 1, empty, would score 20.",
        "Quintro, column 1, empty, would score 0.",
        "Careful, you won't earn any points for that play. SCORE IT AS ZERO ? Answer YES (Y) or NO (N).",
    };
    for (size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(news[k + 1].rfind(expected[k], 0), 0u) << news[k + 1];
    EXPECT_EQ(news[8].rfind("Quintro, column 1: 0 points. Grand total 0. ", 0), 0u) << news[8];
    EXPECT_EQ(scripted::spokenScreens().back().screen, "board");
    ASSERT_GE(news.size(), 11u);
    EXPECT_EQ(news[9].rfind("Help, page 1 of 9. ", 0), 0u) << news[9];  // the first help page, its text a document
    bool helpText = false;
    for (const platform::SpokenScreen& told : scripted::spokenScreens()) {
        helpText = helpText || (told.screen == "help" && told.text.find("How to play") != std::string::npos);
    }
    EXPECT_TRUE(helpText);
    EXPECT_EQ(news[10], "The board. No throw yet this turn. 3 throws left. R throws all five.");
}

// The words that each key gives, after the setup screen's Enter; the dice of each throw chosen.
std::vector<std::string> newsOfKeys(const std::vector<std::pair<std::string, std::vector<int>>>& keys) {
    vortest::resetProgram();
    enableScreenReader();
    scripted::key("\r", kPause);
    for (const auto& [key, faces] : keys) {
        if (!faces.empty()) scripted::queueDieFaces(faces);
        scripted::key(key, kPause);
    }
    vortest::runProgram();
    std::vector<std::string> news = newsTold();
    news.erase(news.begin(), news.begin() + 2);  // the setup screen and the greeting
    return news;
}

TEST_F(ScreenReaderFlow, TheHintIsToldAsAdviceEvenWhenTheDiceAreMarkedAsAdvised) {
    std::vector<std::string> news = newsOfKeys({{"t", {}}, {"r", {2, 2, 6, 6, 4}}, {"t", {}}, {"t", {}},
                                                {"r", {5, 5, 5}}, {"t", {}}, {"r", {2, 3}}, {"t", {}}});
    ASSERT_EQ(news.size(), 8u);
    EXPECT_EQ(news[0], "Hint: throw all five.");
    EXPECT_EQ(news[2], "Hint: keep the two sixes and throw the other three; Enter throws.");
    EXPECT_EQ(news[3], news[2]) << "told again, though the marks stand as advised";
    EXPECT_EQ(news[4].rfind("Dice 5, 5, 6, 6, 5. 1 throw left.", 0), 0u) << news[4];
    EXPECT_EQ(news[5], "Hint: keep the three fives and throw the other two; Enter throws.");
    EXPECT_EQ(news[6].rfind("Dice 5, 5, 2, 3, 5. No throws left.", 0), 0u) << news[6];
    EXPECT_EQ(news[7].rfind("Hint: score ", 0), 0u) << news[7];
    EXPECT_NE(news[7].find(" in column "), std::string::npos) << news[7];
}

TEST_F(ScreenReaderFlow, KeysOfTheReaderTellTheTurnTheEmptyBoxesAndTheUpperSumsAndKeysThatDoNothingSaySo) {
    const std::string kDown("\0P", 2);
    std::vector<std::string> news = newsOfKeys({{"w", {}}, {"r", {6, 6, 5, 2, 1}}, {"w", {}}, {"o", {}}, {"y", {}},
                                                {kDown, {}}, {"\r", {}}, {"e", {}}, {"u", {}}, {"r", {}}, {"r", {}}});
    ASSERT_EQ(news.size(), 11u);
    EXPECT_EQ(news[0], "No throw yet this turn. 3 throws left. R throws all five.");
    EXPECT_EQ(news[2], "Dice 6, 6, 5, 2, 1. 2 throws left. Selected: none.");
    EXPECT_EQ(news[3], "There is no scoring to take back.");
    EXPECT_EQ(news[4], "There is no question to answer.");
    EXPECT_EQ(news[5], "Ones, column 1, empty, would score 1.");
    EXPECT_EQ(news[6].rfind("Ones, column 1: 1 point. Grand total 1. Those bonuses", 0), 0u) << news[6];
    EXPECT_EQ(news[7], "Column 1 empty: Twos, Threes, Fours, Fives, Sixes, Two Pair, Three of a Kind, Four of a Kind, "
                       "Full House, Small Straight, Large Straight, Quintro and Chance.");
    EXPECT_EQ(news[8], "Upper sums. Column 1: 1 of 63, 62 to go, Twos, Threes, Fours, Fives and Sixes empty. "
                       "Column 2: 0 of 63, 63 to go, Ones, Twos, Threes, Fours, Fives and Sixes empty. "
                       "Column 3: 0 of 63, 63 to go, Ones, Twos, Threes, Fours, Fives and Sixes empty.");
    // R throws all five at a new turn; then R with no die marked says how to mark them, each time.
    EXPECT_EQ(news[9].rfind("Dice ", 0), 0u) << news[9];
    EXPECT_EQ(news[10].rfind("Point and click on the dice you wish to roll.", 0), 0u) << news[10];
    EXPECT_NE(news[10].find("With keys: 1 to 5 mark the dice, R throws them."), std::string::npos) << news[10];
}

TEST_F(ScreenReaderFlow, NothingIsToldUnlessAskedFor) {
    scriptTurn();
    vortest::runProgram();
    EXPECT_TRUE(scripted::spokenScreens().empty());
}

}  // namespace
