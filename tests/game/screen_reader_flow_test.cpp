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
        "Ones, column 1, empty.",
        "Chance, column 1, empty.",
        "Quintro, column 1, empty.",
        "Careful, you won't earn any points for that play. SCORE IT AS ZERO ? Answer YES (Y) or NO (N).",
    };
    for (size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(news[k + 1].rfind(expected[k], 0), 0u) << news[k + 1];
    EXPECT_EQ(news[8].rfind("Quintro, column 1: 0 points. Grand total 0. ", 0), 0u) << news[8];
    EXPECT_EQ(scripted::spokenScreens().back().screen, "board");
    ASSERT_GE(news.size(), 11u);
    EXPECT_NE(news[9].find("How to play"), std::string::npos) << news[9];  // the first help page, as text
    EXPECT_EQ(news[10], "The board.");
}

TEST_F(ScreenReaderFlow, NothingIsToldUnlessAskedFor) {
    scriptTurn();
    vortest::runProgram();
    EXPECT_TRUE(scripted::spokenScreens().empty());
}

}  // namespace
