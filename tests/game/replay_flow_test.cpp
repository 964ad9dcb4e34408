// The replay on the scripted platform: each decision of a recorded game shown on the board as the game
// showed it when the choice was made, stepped forward and back, with nothing written; the replay from
// the board puts the board and the game back as they were.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "game/replay.h"
#include "platform/scripted/scripted.h"
#include "platform/video_memory.h"
#include "support/game_run.h"
#include "support/record_run.h"

namespace {

using vortest::kClickPause;

// The cells of the board that a decision shows: the card with its totals and the player's name, the
// dice, the throws left. The panel (the replay's own words) and the key line are not among them.
struct Region {
    int row, column, width, height;
};
constexpr Region kDecisionRegions[] = {
    {1, 1, 34, 24},   // the score card, its totals, the bonus points
    {4, 39, 41, 1},   // the player's name
    {7, 39, 40, 5},   // the dice
    {20, 39, 40, 1},  // "You have N roll(s) remaining this turn."
    {24, 35, 46, 1},  // the grand total
};

using Screen = std::vector<uint8_t>;

std::string differences(const Screen& game, const Screen& replay) {
    std::string said;
    for (const Region& r : kDecisionRegions)
        for (int row = r.row; row < r.row + r.height; ++row)
            for (int column = r.column; column < r.column + r.width; ++column) {
                size_t at = platform::cellOffset(row, column);
                if (game[at] != replay[at] || game[at + 1] != replay[at + 1])
                    said.append(std::to_string(row)).append(",").append(std::to_string(column)).append(" ");
            }
    return said;
}

// Every refresh of the display with the script's steps taken by then.
struct Refreshes {
    std::vector<std::pair<int, Screen>> shown;
    void watch() {
        shown.clear();
        scripted::watchRefreshes([this](const uint8_t* video) {
            shown.push_back({scripted::stepsTaken(), Screen(video, video + 4000)});
        });
    }
    // What the display showed when script step `step` (counted from 0) came.
    const Screen& before(int step) const {
        const Screen* last = &shown.front().second;
        for (const auto& [taken, screen] : shown)
            if (taken <= step) last = &screen;
        return *last;
    }
};

// The script's steps, counted: each call gives the index of the step that acts (a click's press).
struct Script {
    int steps = 0;
    int key(const std::string& bytes, double after = kClickPause) {
        scripted::key(bytes, after);
        return steps++;
    }
    int click(int row, int column) {
        vortest::clickCell(row, column);
        steps += 2;  // the press, then the release
        return steps - 2;
    }
    int roll(const std::vector<int>& faces) {
        scripted::queueDieFaces(faces);
        return click(13, 43);
    }
    int box(int row, int column) { return click(row <= 6 ? row + 2 : row + 6, 5 * column + 17); }
};

std::map<std::string, std::string> filesOf(const std::string& path) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(path)) {
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

class ReplayFlow : public testing::Test {
protected:
    // A whole game whose first turn throws three times, marking dice between, and the rest column by
    // column: gives the script's step of each decision (a throw again, a box scored).
    std::vector<int> playGame() {
        vortest::resetProgram();
        Script script;
        std::vector<int> decisions;
        script.key("\r", 0);
        script.roll({1, 1, 4, 3, 2});
        for (const char* die : {"3", "4", "5"}) script.key(die);
        decisions.push_back(script.roll({1, 6, 2}));
        script.key("5");
        decisions.push_back(script.roll({1}));
        decisions.push_back(script.box(1, 1));
        for (int turn = 1; turn < 42; ++turn) {
            script.roll(vortest::kColumnTurns[turn % 14].dice);
            decisions.push_back(script.box(vortest::kColumnTurns[turn % 14].row, turn / 14 + 1));
        }
        game.watch();
        vortest::runProgram();
        return decisions;
    }
    vortest::GameDirectory dir;
    Refreshes game, replay;
};

TEST_F(ReplayFlow, EachStepIsTheBoardTheGameShowedThenForwardAndBack) {
    std::vector<int> decisions = playGame();
    ASSERT_EQ(decisions.size(), 44u);
    std::map<std::string, std::string> before = filesOf(dir.path());

    // Forward through every decision, back to the first (by P and Left), to the last by End, and Q.
    vortest::resetProgram();
    Script script;
    std::vector<std::pair<int, size_t>> shown = {{0, 0}};  // the step when it is shown, the decision
    for (size_t k = 1; k < decisions.size(); ++k) shown.push_back({script.key("n") + 1, k});
    for (size_t k = decisions.size() - 1; k-- > 0;) shown.push_back({script.key(k % 2 ? "p" : std::string("\0K", 2)) + 1, k});
    shown.push_back({script.key(std::string("\0O", 2)) + 1, decisions.size() - 1});
    script.key("q");
    replay.watch();
    scripted::Exit end{-1, ""};
    try {
        startReplay(1);
    } catch (const scripted::Exit& exit) {
        end = exit;
    }
    EXPECT_EQ(end.status, 0);
    for (const auto& [step, decision] : shown) {
        SCOPED_TRACE(testing::Message() << "step " << step << ", decision " << decision + 1);
        EXPECT_EQ(differences(game.before(decisions[decision]), replay.before(step)), "");
    }
    EXPECT_EQ(filesOf(dir.path()), before) << "the replay writes nothing";
}

// T shows the coach's choice on the board and T again the player's; a step shows the player's again.
TEST_F(ReplayFlow, TheCoachsChoiceOnTheBoard) {
    playGame();
    vortest::resetProgram();
    Script script;
    int second = script.key("n") + 1;  // decision 2: the player threw die 5 again
    int coach = script.key("t") + 1;
    int again = script.key("t") + 1;
    script.key("q");
    replay.watch();
    try {
        startReplay(1);
    } catch (const scripted::Exit&) {
    }
    auto marked = [](const Screen& s, int die) { return s[platform::cellOffset(7, 39 + 8 * (die - 1))] == 201; };
    auto panel = [](const Screen& s) {
        std::string text;
        for (int c = 39; c < 79; ++c) text += static_cast<char>(s[platform::cellOffset(16, c)]);
        return text;
    };
    const Screen& mine = replay.before(second);
    EXPECT_TRUE(marked(mine, 5) && !marked(mine, 1)) << "the player's marks: die 5";
    EXPECT_NE(panel(replay.before(coach)).find("the coach's choice"), std::string::npos) << panel(replay.before(coach));
    EXPECT_EQ(differences(mine, replay.before(again)), "");
    EXPECT_EQ(panel(replay.before(again)).find("the coach's choice"), std::string::npos);
}

// V on the board replays the last finished game over it; Q puts the board back as it was and the game
// goes on from there.
TEST_F(ReplayFlow, FromTheBoardTheBoardAndTheGameComeBack) {
    playGame();
    vortest::resetProgram();
    Script script;
    script.key("\r", 0);
    script.roll({2, 2, 2, 5, 6});
    int v = script.key("v");
    int shown = script.key("n");
    script.key("q");
    int back = script.box(2, 1);  // Twos, column 1: 6
    game.watch();
    vortest::runProgram();
    EXPECT_NE(differences(game.before(v), game.before(shown)), "") << "the replay shows its game";
    const Screen& left = game.before(v);
    const Screen& again = game.before(back);
    EXPECT_EQ(std::memcmp(left.data(), again.data(), left.size()), 0) << "the board as it was";
    EXPECT_EQ(vortest::screenText(4, 22, 2), " 6") << "the game goes on: Twos scored";
}

}  // namespace
