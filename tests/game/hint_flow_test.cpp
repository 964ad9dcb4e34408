// The hint key on the scripted board: the coach's advice shown by the marks of the dice and the pointer,
// the marks made as clicks on those dice make them, and nothing done where no advice belongs.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/layout.h"
#include "coach/advice.h"
#include "coach/deep_look.h"
#include "core/game_state.h"
#include "files/coach_table.h"
#include "platform/platform.h"
#include "platform/scripted/scripted.h"
#include "support/board_clicks.h"
#include "support/full_game.h"
#include "support/game_run.h"

namespace {

using vortest::clickCell;
using vortest::screenText;

void press(const std::string& key) { scripted::key(key, vortest::kClickPause); }

std::pair<int, int> pointerCell() {
    platform::PointerState at = platform::pointerRead();
    return {at.y / 8 + 1, at.x / 8 + 1};
}

bool marked(int die) { return screenText(7, 39 + 8 * (die - 1), 1) == "╔"; }
std::string diceFrames() {
    std::string frames;
    for (int row = 7; row <= 11; ++row) frames += screenText(row, 39, 40) + "\n";
    return frames;
}

const std::pair<int, int> kRollCell{13, 43};

// The coach's advice for an empty card, as the engine gives it.
CoachAdvice adviceOnEmptyCard(std::vector<int> faces, int rollsLeft) {
    Card card;
    for (auto& row : card) std::fill(row, row + 4, static_cast<int16_t>(-1));
    int16_t dice[5];
    for (int i = 0; i < 5; ++i) dice[i] = static_cast<int16_t>(faces[i]);
    const bool none[5] = {};
    return TurnPlan(*coachTable(), card, 0).advise(dice, none, rollsLeft);
}

struct Shown {
    std::string frames;
    std::vector<std::pair<int, int>> tones;
    std::pair<int, int> pointer;
    scripted::Exit exit;
};

Shown run(const std::function<void()>& script) {
    vortest::resetProgram();
    press("\r");
    script();
    Shown r;
    r.exit = vortest::runProgram();
    r.frames = diceFrames();
    for (const scripted::Tone& tone : scripted::tones()) r.tones.push_back({tone.frequency, tone.steps});
    r.pointer = pointerCell();
    return r;
}

class HintFlow : public testing::Test {
protected:
    vortest::GameDirectory dir;
};

TEST_F(HintFlow, BeforeTheFirstThrowThePointerGoesToRoll) {
    Shown r = run([] { press("t"); });
    EXPECT_EQ(r.pointer, kRollCell);
    EXPECT_EQ(game.rollsLeft, 3) << "T never throws";
    EXPECT_EQ(game.dice[1], 0);
}

TEST_F(HintFlow, AfterAThrowTheAdvisedDiceAreMarkedAsClicksMarkThemAndThePointerGoesToRoll) {
    const std::vector<int> faces = {2, 2, 5, 3, 4};
    Shown byHint = run([&] {
        vortest::roll(faces);
        press("T");
    });
    ASSERT_NE(coachTable(), nullptr);
    CoachAdvice advice = adviceOnEmptyCard(faces, 2);
    ASSERT_EQ(advice.best.kind, CoachAction::Kind::roll);
    for (int die = 1; die <= 5; ++die) EXPECT_EQ(marked(die), advice.best.rethrow[die - 1]) << "die " << die;
    EXPECT_EQ(byHint.pointer, kRollCell);
    EXPECT_EQ(game.rollsLeft, 2) << "T never throws";
    Shown byClicks = run([&] {
        vortest::roll(faces);
        for (int die = 1; die <= 5; ++die)
            if (advice.best.rethrow[die - 1]) vortest::clickDie(die);
    });
    EXPECT_EQ(byHint.frames, byClicks.frames);
    EXPECT_EQ(byHint.tones, byClicks.tones) << "the same tunes as the clicks";
}

TEST_F(HintFlow, AdviceToScoreClearsTheMarksAndPointsAtTheBox) {
    const std::vector<int> faces = {5, 5, 5, 5, 5};
    CoachAdvice advice;
    Shown r = run([&] {
        vortest::roll(faces);
        press("1");
        press("3");
        press("t");
    });
    advice = adviceOnEmptyCard(faces, 2);
    ASSERT_EQ(advice.best.kind, CoachAction::Kind::score);
    EXPECT_EQ(advice.best.row, 13);
    for (int die = 1; die <= 5; ++die) EXPECT_FALSE(marked(die)) << "die " << die;
    EXPECT_EQ(r.pointer, std::make_pair(19, 5 * advice.best.column + 17));
    EXPECT_EQ(game.scoreCard[13][advice.best.column], -1) << "T never scores";
}

TEST_F(HintFlow, WithNoThrowLeftThePointerGoesToTheBoxAndTheDiceStayAsTheyAre) {
    auto threeThrows = [] {
        vortest::roll({1, 2, 3, 4, 6});
        vortest::clickDie(5);
        vortest::roll({6});
        vortest::clickDie(5);
        vortest::roll({5});
    };
    Shown before = run(threeThrows);
    Shown r = run([&] {
        threeThrows();
        press("t");
    });
    EXPECT_EQ(game.rollsLeft, 0);
    EXPECT_EQ(r.frames, before.frames);
    EXPECT_EQ(r.tones, before.tones);
    CoachAdvice advice = adviceOnEmptyCard({1, 2, 3, 4, 5}, 0);
    EXPECT_EQ(r.pointer, std::make_pair(boxScreenRow(advice.best.row), boxScreenColumn(advice.best.column)));
}

std::string panel() {
    std::string text;
    for (int line = 0; line < 3; ++line) text += screenText(16 + line, 39, 40) + "\n";
    return text;
}

// Without a usable COACH.TBL the first T of the run says why on the panel; a later T says nothing more.
TEST_F(HintFlow, AMissingOrDamagedTableIsSaidOnceWhenTIsPressed) {
    const std::string table = dir.read("COACH.TBL");
    std::string flipped = table;
    flipped[table.size() - 100] = static_cast<char>(flipped[table.size() - 100] ^ 1);
    struct Case {
        const char* what;
        std::string bytes;  // "" removes the file
        const char* line;
    } cases[] = {
        {"missing", "", "COACH.TBL, is not in the game directory."},
        {"one bit changed", flipped, "COACH.TBL, is damaged.                  "},
        {"not a table", "VOR", "COACH.TBL, is damaged.                  "},
    };
    auto twoTurns = [](bool secondHint) {
        return [secondHint] {
            vortest::roll({2, 2, 5, 3, 4});
            press("t");
            vortest::clickBox(2, 1);
            vortest::roll({1, 1, 1, 6, 6});
            if (secondHint) press("t");
        };
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.bytes.empty())
            dir.remove("COACH.TBL");
        else
            dir.write("COACH.TBL", c.bytes);
        run([] {
            vortest::roll({2, 2, 5, 3, 4});
            press("t");
        });
        EXPECT_EQ(panel(), std::string("The coach cannot help: its table,       \n") + c.line + "\n" +
                               (c.bytes.empty() ? "Installing VOR again puts it back.      \n"
                                                : "Installing VOR again replaces it.       \n"));
        EXPECT_EQ(game.rollsLeft, 2) << "T never throws";
        run(twoTurns(false));
        std::string once = panel();
        run(twoTurns(true));
        EXPECT_EQ(panel(), once) << "said once in a run";
    }
}

// A table the front end is still bringing (the page fetches it after its first screen) is said to be on
// its way at each T, never missing; once it is there, T gives the hint.
TEST_F(HintFlow, ATableStillArrivingIsSaidToBeLoadingAtEachT) {
    const std::string table = dir.read("COACH.TBL");
    dir.remove("COACH.TBL");
    run([&] {
        scripted::setFilesArriving(true);
        vortest::roll({2, 2, 5, 3, 4});
        press("t");
    });
    const std::string loading = "The coach is still loading.             \n" + std::string(40, ' ') + "\n" +
                                std::string(40, ' ') + "\n";
    EXPECT_EQ(panel(), loading);
    run([] {
        scripted::setFilesArriving(true);
        vortest::roll({2, 2, 5, 3, 4});
        press("t");
        vortest::clickBox(2, 1);
        vortest::roll({1, 1, 1, 6, 6});
        press("t");
    });
    EXPECT_EQ(panel(), loading) << "said again";
    dir.write("COACH.TBL", table);
    run([] {
        scripted::setFilesArriving(true);
        vortest::roll({2, 2, 5, 3, 4});
        press("t");
    });
    EXPECT_NE(panel(), loading);
}

std::string noticeLine() {
    const uint8_t* picture = scripted::shownPicture();
    std::string line;
    for (int column = 1; column <= 80; ++column) line += static_cast<char>(picture[((25 - 1) * 80 + column - 1) * 2]);
    return line.substr(0, line.find_last_not_of(' ') + 1);
}

// T again on the same decision plays the coach's best choices out, says so at the foot of the board
// meanwhile, and shows the deeper advice as the first hint shows its own; a key during the look stops
// it, the first hint stands, and the key then does what it does.
TEST_F(HintFlow, TAgainLooksDeeperAndAKeyStopsIt) {
    // 2 3 6 5 5 with one throw left, where the deeper look finds a better keep than the first hint's.
    auto toTheThrow = [] {
        vortest::roll({2, 3, 6, 5, 1});
        vortest::clickDie(5);
        vortest::roll({5});
    };
    run([&] {
        toTheThrow();
        press("t");
    });
    bool first[5];
    for (int die = 1; die <= 5; ++die) first[die - 1] = marked(die);
    Card empty;
    for (auto& row : empty) std::fill(row, row + 4, static_cast<int16_t>(-1));
    const int16_t dice[5] = {2, 3, 6, 5, 5};
    DeepLook look(*coachTable(), empty, 0, dice, first, 1);
    ASSERT_FALSE(look.done()) << "a decision with choices to weigh";
    look.work(1 << 20);
    ASSERT_EQ(look.advice().best.kind, CoachAction::Kind::roll);
    EXPECT_TRUE(look.changed()) << "the shipped weights' deeper look here finds a better keep";

    std::vector<std::string> notices;
    auto watch = [&] {
        scripted::watchRefreshes([&](const uint8_t*) {
            if (notices.empty() || notices.back() != noticeLine()) notices.push_back(noticeLine());
        });
    };
    Shown deeper = run([&] {
        toTheThrow();
        press("t");
        press("t");
        watch();
    });
    for (int die = 1; die <= 5; ++die) EXPECT_EQ(marked(die), look.advice().best.rethrow[die - 1]) << "die " << die;
    EXPECT_EQ(deeper.pointer, kRollCell);
    EXPECT_EQ(game.rollsLeft, 1) << "T never throws";
    auto thinking = std::find(notices.begin(), notices.end(), " T  The coach is looking deeper... any key stops it");
    ASSERT_NE(thinking, notices.end());
    ASSERT_NE(thinking + 1, notices.end());
    EXPECT_EQ(thinking[1], look.changed() ? " T  The coach looked deeper: this is better than its first hint"
                                          : " T  The coach looked deeper: its first hint stands");

    notices.clear();
    run([&] {
        toTheThrow();
        press("t");
        press("t");
        scripted::key("r", 0.002);  // comes while the coach looks
        watch();
    });
    EXPECT_EQ(game.rollsLeft, 0) << "the key that stops the look then throws the dice the first hint marked";
    for (int die = 1; die <= 5; ++die) {
        if (!first[die - 1]) {
            EXPECT_EQ(game.dice[die], dice[die - 1]) << "die " << die << " kept";
        }
    }
    thinking = std::find(notices.begin(), notices.end(), " T  The coach is looking deeper... any key stops it");
    ASSERT_NE(thinking, notices.end());
    for (auto after = thinking + 1; after != notices.end(); ++after)
        EXPECT_EQ(after->find("looked deeper"), std::string::npos) << "the look ended before it was done: " << *after;

    notices.clear();
    run([&] {
        toTheThrow();
        press("t");
        press("1");  // the board is no longer as the hint left it: T is the first hint again
        press("t");
        watch();
    });
    for (int die = 1; die <= 5; ++die) EXPECT_EQ(marked(die), first[die - 1]) << "die " << die;
    EXPECT_EQ(std::find(notices.begin(), notices.end(), " T  The coach is looking deeper... any key stops it"), notices.end());
}

// At a question, off the board and after the last box, T is a key of no meaning.
TEST_F(HintFlow, AtAQuestionOffTheBoardAndAtTheEndItDoesNothing) {
    struct Case {
        const char* where;
        std::function<void()> to;
    } cases[] = {
        {"the zero question", [] { vortest::roll({1, 2, 3, 4, 6}); clickCell(19, 22); }},
        {"the help pages", [] { clickCell(22, 70); }},
        {"the quit question", [] { vortest::roll({1, 2, 3, 4, 6}); clickCell(13, 70); }},
        {"the end of a game",
         [] {
             for (int turn = 0; turn < 42; ++turn) {
                 vortest::roll(vortest::kColumnTurns[turn % 14].dice);
                 vortest::clickBox(vortest::kColumnTurns[turn % 14].row, turn / 14 + 1);
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        Shown without = run(c.to);
        std::string screen;
        for (int row = 1; row <= 25; ++row) screen += vortest::screenRow(row);
        Shown with = run([&] {
            c.to();
            press("t");
        });
        std::string after;
        for (int row = 1; row <= 25; ++row) after += vortest::screenRow(row);
        EXPECT_EQ(after, screen);
        EXPECT_EQ(with.pointer, without.pointer);
        EXPECT_EQ(with.tones, without.tones);
    }
}

}  // namespace
