// The review of a recorded game with chosen dice, as a player reads it: each row's dice and words, the
// zeros said, the rows adding up to the total printed, the costliest decisions explained, every line
// within an 80-column terminal.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "files/coach_table.h"
#include "files/record_review.h"
#include "support/game_run.h"

namespace {

RecordEvent event(RecordEvent::Kind kind, std::vector<int> numbers) {
    RecordEvent e;
    e.kind = kind;
    e.numbers = std::move(numbers);
    return e;
}

// A throw: the throws left before it, the dice thrown again (1) or kept, the dice before and after.
RecordEvent thrown(int left, std::vector<int> marks, std::vector<int> before, std::vector<int> after) {
    std::vector<int> n = {left};
    for (const auto* part : {&marks, &before, &after}) n.insert(n.end(), part->begin(), part->end());
    return event(RecordEvent::throwDice, n);
}

RecordEvent scored(int row, int column, int points, int left, std::vector<int> dice) {
    std::vector<int> n = {row, column, points, left};
    n.insert(n.end(), dice.begin(), dice.end());
    return event(RecordEvent::score, n);
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(RecordReview, EachDecisionInWordsThatCannotBeMisread) {
    vortest::GameDirectory dir;  // the coach's table
    const ColumnTable* table = coachTable();
    ASSERT_NE(table, nullptr);
    RecordedGame game;
    game.started = "2026-12-25T19:30";
    game.first = emptySnapshot();
    game.events = {
        // Turn 1: 3 1 4 5 6, die 2 thrown again for a 2, the Large Straight in column 2.
        thrown(3, {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {3, 1, 4, 5, 6}),
        thrown(2, {0, 1, 0, 0, 0}, {3, 1, 4, 5, 6}, {3, 2, 4, 5, 6}),
        scored(12, 2, 40, 1, {3, 2, 4, 5, 6}),
        // Turn 2: a zero in the Large Straight of column 1 with two throws left.
        thrown(3, {1, 1, 1, 1, 1}, {3, 2, 4, 5, 6}, {3, 1, 2, 5, 1}),
        scored(12, 1, 0, 2, {3, 1, 2, 5, 1}),
        // Turn 3: three Sixes scored at once in column 3.
        thrown(3, {1, 1, 1, 1, 1}, {3, 1, 2, 5, 1}, {6, 6, 2, 6, 1}),
        scored(6, 3, 18, 2, {6, 6, 2, 6, 1}),
    };
    GameReview review = reviewGame(*table, game);
    ASSERT_EQ(review.decisions.size(), 4u);
    std::string text = reviewText(game, review);
    std::vector<std::string> lines = linesOf(text);
    struct Row {
        const char* starts;  // turn, dice as thrown in die order, throws left, the player's choice
    } rows[] = {
        {"   1  3 1 4 5 6     2  keep 3 4 5 6, throw die 2 "},
        {"   1  3 2 4 5 6     1  score Large Straight, column 2, for 40 "},
        {"   2  3 1 2 5 1     2  score Large Straight, column 1, for 0 (a zero) "},
        {"   3  6 6 2 6 1     2  score Sixes, column 3, for 18 "},
    };
    double rowsSum = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.starts);
        auto line = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(row.starts, 0) == 0; });
        ASSERT_NE(line, lines.end()) << text;
        rowsSum += std::stod(line->substr(line->find_last_of(' ') + 1));
    }
    const ReviewedDecision& zero = review.decisions[2];
    ASSERT_GT(zero.loss, 0) << "a zero with two throws left";
    EXPECT_NE(text.find("                       coach: "), std::string::npos) << "the coach's choice under a row";
    char total[64];
    std::snprintf(total, sizeof total, "Estimated loss: %.1f points over 4 decisions", rowsSum);
    EXPECT_NE(text.find(total), std::string::npos) << "the rows add up to the total as printed\n" << text;
    ASSERT_NE(zero.reason.kind, DecisionReason::Kind::none);
    EXPECT_NE(text.find("  Turn 2, dice 3 1 2 5 1, 2 throws left: you chose to score Large Straight,\n"
                        "    column 1, for 0 (a zero); the coach would "),
              std::string::npos)
        << "the costliest decision explained\n" << text;
    EXPECT_NE(text.find("Final score "), std::string::npos);
    for (const std::string& line : lines) EXPECT_LE(line.size(), 80u) << line;
}

}  // namespace
