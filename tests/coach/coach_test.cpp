// The coach's engine on cases small enough to check by hand, and the column values it stands on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "coach/advice.h"
#include "coach/deep_look.h"
#include "coach/reasons.h"
#include "coach/throw_values.h"
#include "core/score_rules.h"
#include "files/record_review.h"

namespace {

const ColumnTable& shippedTable() {
    static ColumnTable table = [] {
        ColumnTable t;
        std::ifstream in(VOR_DATA_DIR "/COACH.TBL", std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        EXPECT_TRUE(t.readBytes(bytes.str()));
        return t;
    }();
    return table;
}

// A card with every box filled with `fill` but the boxes given, which are left empty.
struct CardWith {
    Card card;
    explicit CardWith(int16_t fill = 0) {
        for (auto& row : card) std::fill(row, row + 4, fill);
    }
    CardWith& open(int row, int column) {
        card[row][column] = -1;
        return *this;
    }
    CardWith& set(int row, int column, int16_t points) {
        card[row][column] = points;
        return *this;
    }
};

constexpr bool kNoneMarked[5] = {};

TEST(CoachDiceSets, EveryKeepsThrowsAddUpToCertainty) {
    const DiceSets& sets = diceSets();
    float all = 0;
    for (float p : sets.firstChance) all += p;
    EXPECT_NEAR(all, 1.0, 1e-5);
    for (int k = 0; k < kKeeps; ++k) {
        float sum = 0;
        for (int i = sets.outcomeStart[k]; i < sets.outcomeStart[k + 1]; ++i) sum += sets.outcomes[i].chance;
        EXPECT_NEAR(sum, 1.0, 1e-5) << "keep " << k;
    }
}

TEST(CoachColumnValues, TheShippedTableIsTheSolvedColumn) {
    EXPECT_NEAR(shippedTable().value(0, 0), 274.657, 0.01);
    // One box left, Chance, no upper bonus at stake: the best of three throws keeping 4, 5 and 6.
    int chanceOnly = ((1 << 14) - 1) & ~(1 << (kRowChance - 1));
    EXPECT_NEAR(shippedTable().value(chanceOnly, 0), 23.33, 0.01);
    ColumnTable copy;
    EXPECT_TRUE(copy.readBytes(shippedTable().bytes()));
    EXPECT_EQ(copy.value(0, 0), shippedTable().value(0, 0));
}

// A table that is not whole, not of these rows, or whose checksum does not hold is refused as it stands.
TEST(CoachColumnValues, ADamagedTableIsRefused) {
    const std::string whole = shippedTable().bytes();
    std::string flipped = whole, zeroed = whole, older = whole;
    flipped[whole.size() / 2] = static_cast<char>(flipped[whole.size() / 2] ^ 0x10);
    std::fill(zeroed.end() - 4096, zeroed.end(), '\0');
    older.replace(older.find(" 2\n"), 3, " 1\n");
    struct Case {
        const char* what;
        std::string bytes;
        int rows;
    } cases[] = {
        {"one bit changed", flipped, 14},
        {"its end zeroed", zeroed, 14},
        {"cut short", whole.substr(0, whole.size() - 2), 14},
        {"a byte more", whole + "x", 14},
        {"the header alone", whole.substr(0, whole.find('\n', 20) + 1), 14},
        {"an older format", older, 14},
        {"of other rows", whole, 13},
    };
    for (const Case& c : cases) {
        ColumnTable table(c.rows);
        EXPECT_FALSE(table.readBytes(c.bytes)) << c.what;
    }
    ColumnTable copy;
    ASSERT_TRUE(copy.readBytes(whole));
    EXPECT_EQ(copy.value(0, 0), shippedTable().value(0, 0));
}

// The first `rows` of the common thirteen: a full house of three and two, straights of four and five
// in a row.
ColumnRules commonRules(int rows) {
    ColumnRules rules;
    rules.rows = rows;
    const DiceSets& sets = diceSets();
    for (int r = 0; r < kResults; ++r) {
        const FaceCounts& c = sets.results[r];
        int sum = 0, most = 0, pairs = 0, run = 0, longest = 0;
        for (int f = 0; f < 6; ++f) {
            sum += c[f] * (f + 1);
            most = std::max<int>(most, c[f]);
            pairs += c[f] == 2;
            run = c[f] > 0 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        const int16_t lower[] = {static_cast<int16_t>(most >= 3 ? sum : 0), static_cast<int16_t>(most >= 4 ? sum : 0),
                                 static_cast<int16_t>(most == 3 && pairs == 1 ? 25 : 0),
                                 static_cast<int16_t>(longest >= 4 ? 30 : 0), static_cast<int16_t>(longest == 5 ? 40 : 0),
                                 static_cast<int16_t>(most == 5 ? 50 : 0), static_cast<int16_t>(sum)};
        for (int row = 1; row <= rows; ++row)
            rules.score[row][r] = row <= 6 ? static_cast<int16_t>(c[row - 1] * row) : lower[row - 7];
    }
    return rules;
}

// The same method on the common thirteen rows.
TEST(CoachColumnValues, TheSameMethodGivesTheCommonThirteenRowValue) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the whole solve takes a minute under a sanitizer, whose check of the solver is the next test's";
#endif
    EXPECT_NEAR(solveColumn(commonRules(13), 2).value(0, 0), 245.871, 0.001);
}

// Threads that share the solve make the table that one thread makes, value for value (on nine rows,
// so that it is cheap under a sanitizer too).
TEST(CoachColumnValues, ThreadsSolveTheTableThatOneThreadSolves) {
    ColumnRules rules = commonRules(9);
    ColumnTable one = solveColumn(rules, 1), four = solveColumn(rules, 4);
    ASSERT_GT(one.size(), 0u);
    EXPECT_EQ(one.bytes(), four.bytes());
    EXPECT_GT(one.value(0, 0), 0.0f);
}

TEST(CoachAdvice, TheLastBoxChanceWithOneThrowLeftRethrowsTheDiceBelowFour) {
    CardWith c;
    c.open(kRowChance, 1);
    TurnPlan plan(shippedTable(), c.card, 0);
    int16_t dice[5] = {6, 1, 5, 3, 4};
    CoachAdvice advice = plan.advise(dice, kNoneMarked, 1);
    ASSERT_EQ(advice.best.kind, CoachAction::Kind::roll);
    const bool expected[5] = {false, true, false, true, false};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(advice.best.rethrow[i], expected[i]) << "die " << i + 1;
    EXPECT_NEAR(advice.best.expected, 6 + 5 + 4 + 3.5 + 3.5, 1e-3);
    EXPECT_NEAR(plan.scoreValue(dice, kRowChance, 1, 1), 19, 1e-3);
    EXPECT_EQ(advice.considered.size(), 1u + 31u) << "the box, and every keep of fewer than five dice";
}

TEST(CoachAdvice, TheLastBoxQuintroWithThreeThrowsIsWorthFiftyTimesItsChance) {
    CardWith c;
    c.open(kRowQuintro, 1);
    int points = cardPoints(c.card, 0);
    TurnPlan plan(shippedTable(), c.card, 0);
    EXPECT_NEAR(plan.startValue() - points, 50 * 0.04603, 5e-4);
    int16_t dice[5] = {2, 5, 2, 1, 2};
    bool marked[5] = {true, true, true, true, true};
    CoachAdvice advice = plan.advise(dice, marked, 2);
    const bool keepTheTwos[5] = {false, true, false, true, false};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(advice.best.rethrow[i], keepTheTwos[i]) << "die " << i + 1;
    // Two dice to turn into twos in two throws: each does with chance 1 - (5/6)^2, but the second throw
    // of a die that came up right at once is not needed.
    double each = 1 - std::pow(5.0 / 6.0, 2);
    EXPECT_NEAR(advice.best.expected - points, 50 * each * each, 1e-3);
}

TEST(CoachAdvice, TheLastBoxSixesWeighsTheUpperBonus) {
    CardWith c;  // the other upper boxes of column 2 hold 45: three sixes or more earn the 35
    c.set(1, 2, 3).set(2, 2, 6).set(3, 2, 9).set(4, 2, 12).set(5, 2, 15).open(6, 2);
    int points = cardPoints(c.card, 0);
    TurnPlan plan(shippedTable(), c.card, 0);
    double p = 1 - std::pow(5.0 / 6.0, 3);  // each die ends a six within three throws
    double threeOrMore = 0;
    for (int n = 3; n <= 5; ++n)
        threeOrMore += std::tgamma(6) / (std::tgamma(n + 1) * std::tgamma(6 - n)) * std::pow(p, n) * std::pow(1 - p, 5 - n);
    EXPECT_NEAR(plan.startValue() - points, 2 * (6 * 5 * p + 35 * threeOrMore), 0.01);
}

TEST(CoachAdvice, WithNoThrowLeftItNamesTheBestBox) {
    CardWith c;
    c.open(kRowQuintro, 1).open(kRowChance, 3).open(kRowFullHouse, 2);
    TurnPlan plan(shippedTable(), c.card, 0);
    struct Case {
        int16_t dice[5];
        int row, column;
    } cases[] = {
        {{4, 4, 4, 4, 4}, kRowQuintro, 1},
        {{3, 3, 5, 5, 5}, kRowFullHouse, 2},
        {{6, 6, 5, 5, 1}, kRowChance, 3},
    };
    for (const Case& k : cases) {
        CoachAdvice advice = plan.advise(k.dice, kNoneMarked, 0);
        EXPECT_EQ(advice.best.kind, CoachAction::Kind::score);
        EXPECT_EQ(advice.best.row, k.row) << k.dice[0] << k.dice[4];
        EXPECT_EQ(advice.best.column, k.column) << k.dice[0] << k.dice[4];
        EXPECT_EQ(advice.considered.size(), 3u);
    }
}

TEST(CoachAdvice, BeforeTheFirstThrowItRollsAllFive) {
    CardWith c(-1);
    TurnPlan plan(shippedTable(), c.card, 0);
    int16_t dice[5] = {};
    CoachAdvice advice = plan.advise(dice, kNoneMarked, 3);
    EXPECT_EQ(advice.best.kind, CoachAction::Kind::roll);
    for (bool r : advice.best.rethrow) EXPECT_TRUE(r);
    EXPECT_GT(advice.best.expected, 1800);
}

// With the three Quintro boxes at 50, five equal dice earn 100 and the turn again.
TEST(CoachAdvice, FiveEqualDiceAfterThreeFiftiesAreWorthTheBonusRoll) {
    CardWith on, off;
    on.set(kRowQuintro, 1, 50).set(kRowQuintro, 2, 50).set(kRowQuintro, 3, 50).open(kRowChance, 1);
    off.set(kRowQuintro, 1, 50).set(kRowQuintro, 2, 50).set(kRowQuintro, 3, 0).open(kRowChance, 1);
    int16_t dice[5] = {2, 2, 2, 2, 3};
    const bool threeOnly[5] = {false, false, false, false, true};
    TurnPlan withBonus(shippedTable(), on.card, 0), without(shippedTable(), off.card, 0);
    EXPECT_NEAR(without.rollValue(dice, threeOnly, 1) - cardPoints(off.card, 0), 8 + 3.5, 1e-3);
    EXPECT_GT(withBonus.rollValue(dice, threeOnly, 1) - cardPoints(on.card, 0),
              8 + 3.5 + 100.0 / 6 - 1) << "one chance in six of the bonus roll and the turn again";
}

}  // namespace

// Two boxes left, no bonus rolls (the other Quintro boxes hold 0): after the last throw the advice looks
// over the next turn as well, whose last box it then values exactly.
struct LastThrowCase {
    int row;        // the box scored in column 1
    float expected; // the points of the box, then the next turn's exact value for the other box
};

TEST(CoachAdvice, AfterTheLastThrowTheBestBoxesCountTheNextTurnExactly) {
    CardWith c;
    c.open(kRowQuintro, 1).open(kRowChance, 1);
    int points = cardPoints(c.card, 0);
    TurnPlan plan(shippedTable(), c.card, 0);
    int16_t dice[5] = {6, 6, 6, 6, 6};
    CoachAdvice advice = plan.advise(dice, kNoneMarked, 0);
    const float chanceLeft = 23.3335f, quintroLeft = 50 * 0.04603f;
    for (LastThrowCase k : {LastThrowCase{kRowQuintro, 50 + chanceLeft}, LastThrowCase{kRowChance, 30 + quintroLeft}}) {
        auto a = std::find_if(advice.considered.begin(), advice.considered.end(),
                              [&](const CoachAction& x) { return x.row == k.row && x.column == 1; });
        ASSERT_NE(a, advice.considered.end()) << "row " << k.row;
        EXPECT_NEAR(a->expected - points, k.expected, 2e-3) << "row " << k.row;
    }
    EXPECT_EQ(advice.best.row, kRowQuintro);
}

// A card part filled: eight boxes open over the three columns, bonus rolls still possible.
CardWith partCard() {
    CardWith c(2);
    c.set(kRowQuintro, 2, 50).set(kRowQuintro, 3, 50);
    for (auto [row, column] : {std::pair{1, 1}, {6, 2}, {kRowChance, 3}, {kRowQuintro, 1}, {kRowLargeStraight, 2},
                               {kRowFullHouse, 3}, {3, 3}, {kRowTwoPair, 1}})
        c.open(row, column);
    return c;
}

// After the last throw every box is valued on one scale: the expected final score of scoring it and
// playing the next turn from the card it leaves, whatever its rank among the choices.
TEST(CoachAdvice, AfterTheLastThrowEveryBoxIsWeighedOverTheNextTurn) {
    CardWith c = partCard();
    TurnPlan plan(shippedTable(), c.card, 0);
    int16_t dice[5] = {3, 3, 3, 5, 5};
    CoachAdvice advice = plan.advise(dice, kNoneMarked, 0);
    ASSERT_EQ(advice.considered.size(), 8u);
    for (const CoachAction& a : advice.considered) {
        CardWith after = c;
        after.set(a.row, a.column, rowScore(a.row, dice));
        float further = turnStartValue(shippedTable(), after.card, 0);
        EXPECT_NEAR(a.expected, further, 1e-3) << "row " << a.row << " column " << a.column;
        EXPECT_NEAR(plan.scoreValue(dice, a.row, a.column, 0), further, 1e-3) << "row " << a.row << " column " << a.column;
    }
}

// The quick value of the cards one box on is the card value of each of them.
TEST(CoachCardValue, TheCardOneBoxOnIsValuedAsAWholeCard) {
    CardWith part = partCard(), last;
    last.open(kRowQuintro, 1);
    struct Case {
        const char* what;
        CardWith card;
        int row, column, points;
    } cases[] = {
        {"an upper box that completes the bonus", part, 6, 2, 30},
        {"an upper box short of it", part, 1, 1, 0},
        {"a Quintro's 50", part, kRowQuintro, 1, 50},
        {"a Quintro's 0, which ends the bonus rolls", part, kRowQuintro, 1, 0},
        {"a lower box", part, kRowChance, 3, 21},
        {"the last box", last, kRowQuintro, 1, 50},
    };
    for (Case& k : cases) {
        CardValueParts parts(shippedTable(), k.card.card, shippedWeights());
        float quick = parts.valueWith(k.card.card, k.row, k.column, k.points);
        EXPECT_EQ(k.card.card[k.row][k.column], -1) << k.what << ": the card is left as it was";
        CardWith after = k.card;
        after.set(k.row, k.column, static_cast<int16_t>(k.points));
        EXPECT_NEAR(quick, cardValue(shippedTable(), after.card), 1e-3) << k.what;
    }
}

CoachAction scoreIn(int row, int column) {
    CoachAction a;
    a.kind = CoachAction::Kind::score;
    a.row = static_cast<int16_t>(row);
    a.column = static_cast<int16_t>(column);
    return a;
}

CoachAction throwAgain(std::initializer_list<int> dice) {
    CoachAction a;
    for (int d : dice) a.rethrow[d - 1] = true;
    return a;
}

// The reason of the coach's choice over another, in its own terms.
TEST(CoachReasons, EachKindOfReason) {
    using Kind = DecisionReason::Kind;
    CardWith open;  // Ones to Fives of column 1 at three of each (45): only three sixes or more reach 63
    open.set(1, 1, 3).set(2, 1, 6).set(3, 1, 9).set(4, 1, 12).set(5, 1, 15).set(kRowQuintro, 2, 50).set(kRowQuintro, 3, 50);
    for (auto [row, column] : {std::pair{6, 1}, {kRowChance, 1}, {kRowLargeStraight, 2}, {kRowQuintro, 1}, {kRowFourOfAKind, 3}})
        open.open(row, column);
    CardWith straight;  // Large Straight and Chance of column 1 left, no bonus rolls
    straight.open(kRowLargeStraight, 1).open(kRowChance, 1);
    struct Case {
        const char* what;
        CardWith card;
        int16_t dice[5];
        int rollsLeft;
        CoachAction other, coach;
        DecisionReason reason;
    } cases[] = {
        {"a zero in Large Straight", open, {3, 1, 2, 5, 1}, 0, scoreIn(kRowLargeStraight, 2), scoreIn(kRowChance, 1),
         {Kind::savesBox, kRowLargeStraight, 2, 0}},
        {"a zero in a Quintro box", open, {3, 1, 2, 5, 1}, 0, scoreIn(kRowQuintro, 1), scoreIn(kRowChance, 1),
         {Kind::keepsBonusRolls, 0, 0, 0}},
        {"two sixes, where three reach 63", open, {6, 6, 1, 2, 3}, 0, scoreIn(6, 1), scoreIn(kRowChance, 1),
         {Kind::keepsBonus, 0, 1, 0}},
        {"four fives at three times", open, {5, 5, 5, 5, 6}, 0, scoreIn(kRowChance, 1), scoreIn(kRowFourOfAKind, 3),
         {Kind::scoresMore, kRowFourOfAKind, 3, 0}},
        {"a throw for the straight", straight, {2, 3, 4, 5, 5}, 1, scoreIn(kRowChance, 1), throwAgain({5}),
         {Kind::aimsAt, kRowLargeStraight, 1, 1.0f / 3}},
        {"the same choice", open, {3, 1, 2, 5, 1}, 0, scoreIn(kRowChance, 1), scoreIn(kRowChance, 1), {}},
    };
    for (Case& c : cases) {
        TurnPlan plan(shippedTable(), c.card.card, 0);
        DecisionReason r = explainDecision(plan, c.dice, c.rollsLeft, c.other, c.coach);
        EXPECT_EQ(r.kind, c.reason.kind) << c.what;
        EXPECT_EQ(r.row, c.reason.row) << c.what;
        EXPECT_EQ(r.column, c.reason.column) << c.what;
        EXPECT_NEAR(r.chance, c.reason.chance, 1e-4) << c.what;
    }
}

// With the last box left the coach's values are exact, so a playout less its dice's luck is the value
// of the action it plays out, whatever the dice: the luck is counted right.
TEST(CoachDeepLook, WithExactValuesEveryPlayoutIsTheActionsValue) {
    CardWith c;
    c.open(kRowChance, 1);
    struct Case {
        int16_t dice[5];
        int rollsLeft;
    } cases[] = {{{6, 1, 5, 3, 4}, 1}, {{2, 2, 5, 3, 1}, 2}};
    for (const Case& k : cases) {
        DeepLookSettings settings;
        settings.morePlayouts = 0;
        settings.firstPlayouts = 16;
        DeepLook look(shippedTable(), c.card, 0, k.dice, kNoneMarked, k.rollsLeft, settings);
        ASSERT_GE(look.candidates().size(), 2u);
        EXPECT_TRUE(look.work(1000));
        EXPECT_EQ(look.playouts(), 16 * static_cast<int>(look.candidates().size()));
        for (size_t i = 0; i < look.candidates().size(); ++i)
            EXPECT_NEAR(look.playedValue(i), look.candidates()[i].expected, 1e-3) << "candidate " << i;
        EXPECT_FALSE(look.changed()) << "no action does better than the exact best";
    }
}

// The look is the same however it is sliced, and the same again for the same position; a clear choice
// is not looked at.
TEST(CoachDeepLook, SlicesChangeNothingAndAClearChoiceIsNotLookedAt) {
    CardWith c = partCard();
    int16_t dice[5] = {3, 3, 4, 5, 6};
    DeepLookSettings settings;
    settings.turnsAhead = 3;
    DeepLook whole(shippedTable(), c.card, 0, dice, kNoneMarked, 1, settings), sliced(whole);
    whole.work(1 << 20);
    int slices = 0;
    while (!sliced.work(7)) ++slices;
    EXPECT_GT(slices, 10);
    ASSERT_GE(whole.candidates().size(), 2u);
    EXPECT_EQ(sliced.playouts(), whole.playouts());
    for (size_t i = 0; i < whole.candidates().size(); ++i) EXPECT_EQ(sliced.playedValue(i), whole.playedValue(i));
    DeepLook again(shippedTable(), c.card, 0, dice, kNoneMarked, 1, settings);
    again.work(1 << 20);
    EXPECT_EQ(again.playedValue(0), whole.playedValue(0));

    int16_t quintro[5] = {4, 4, 4, 4, 4};
    DeepLook clear(shippedTable(), c.card, 0, quintro, kNoneMarked, 0, settings);
    EXPECT_TRUE(clear.done()) << "the Quintro's 50 is the only choice within reach of the best";
    EXPECT_EQ(clear.playouts(), 0);
    EXPECT_EQ(clear.advice().best.row, kRowQuintro);
}

// The review weighs a box scored after the last throw as the advice did, so that the coach's own choice
// loses nothing and another loses the difference.
TEST(CoachReview, AScoredBoxLosesWhatTheAdviceSaysItDoes) {
    CardWith c;
    c.open(kRowQuintro, 1).open(kRowChance, 1);
    const float chanceLeft = 23.3335f, quintroLeft = 50 * 0.04603f;
    for (LastThrowCase k : {LastThrowCase{kRowQuintro, 0}, LastThrowCase{kRowChance, 50 + chanceLeft - 30 - quintroLeft}}) {
        RecordedGame game;
        for (int column = 1; column <= 3; ++column)
            for (int row = 1; row <= 14; ++row) game.first[(column - 1) * 14 + row - 1] = c.card[row][column];
        game.events.push_back({RecordEvent::score, {k.row, 1, k.row == kRowQuintro ? 50 : 30, 0, 6, 6, 6, 6, 6}, ""});
        GameReview review = reviewGame(shippedTable(), game);
        ASSERT_EQ(review.decisions.size(), 1u) << "row " << k.row;
        const ReviewedDecision& d = review.decisions[0];
        EXPECT_NEAR(d.coachValue - d.playerValue, k.expected, 2e-3) << "row " << k.row;
        EXPECT_FLOAT_EQ(d.loss, std::round(k.expected * 10) / 10) << "row " << k.row << ": in tenths, as printed";
    }
}
