// The board in words: the news of a throw, an arrow, a scoring, a zero question and the game's end,
// the card as a table, the dice and buttons with the keys that the key table gives them.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "board/target.h"
#include "board/layout.h"
#include "board/messages.h"
#include "board/screen_reader.h"
#include "board/spoken_words.h"
#include "game/main_loop.h"
#include "platform/scripted/scripted.h"
#include "platform/settings.h"
#include "rules/board_fixture.h"
#include "rules/tally.h"
#include "screen/pointer.h"
#include "screen/text_screen.h"

namespace {

class SpokenBoard : public vortest::Board {
protected:
    void SetUp() override {
        vortest::Board::SetUp();
        ASSERT_EQ(loadScreenImage("MAIN.IMG"), ImageResult::ok);
        newGame();
        start = screenFacts(SpokenPlace::board);
    }

    // Throws the dice (all selected at a new turn) to `faces`.
    static void throwDice(std::initializer_list<int> faces) {
        scripted::queueDieFaces(std::vector<int>(faces));
        dispatchTarget(hitTest(kTopButtonsRow + 1, kRollColumn + 2));
    }
    static void toggleDie(int die) { dispatchTarget(hitTest(kDiceTopRow + 1, dieScreenColumn(die) + 1)); }
    static void pointAt(int row, int column) { pointerPlace(8 * (boxScreenColumn(column) - 1), 8 * (boxScreenRow(row) - 1)); }

    std::string newsSince(const ScreenFacts& before, SpokenPlace place = SpokenPlace::board) {
        return describeScreen(&before, screenFacts(place)).news;
    }

    ScreenFacts start;
};

TEST_F(SpokenBoard, AThrowTellsTheDiceTheThrowsLeftAndTheSelectionWithTheCursorOnTheDice) {
    throwDice({6, 6, 5, 2, 1});
    toggleDie(1);
    toggleDie(2);
    platform::SpokenScreen spoken = describeScreen(&start, screenFacts(SpokenPlace::board));
    EXPECT_EQ(spoken.news, "Dice 6, 6, 5, 2, 1. 2 throws left. Selected: dice 1 and 2.");
    EXPECT_EQ(spoken.cursorRow, kDieFaceRow);
    EXPECT_EQ(spoken.cursorColumn, dieScreenColumn(1));

    ScreenFacts thrown = screenFacts(SpokenPlace::board);
    const struct {
        int die;
        const char* news;
    } toggles[] = {{2, "Selected: die 1."}, {1, "Selected: none."}, {5, "Selected: die 5."}};
    for (const auto& toggle : toggles) {
        toggleDie(toggle.die);
        EXPECT_EQ(newsSince(thrown), toggle.news) << toggle.die;
        thrown = screenFacts(SpokenPlace::board);
    }
    throwDice({3});
    EXPECT_EQ(newsSince(thrown), "Dice 6, 6, 5, 2, 3. 1 throw left. Selected: none.");
}

TEST_F(SpokenBoard, TheBoxUnderThePointerIsToldAndIsTheActiveCell) {
    const struct {
        int row, column;
        const char* news;
        int tableRow;
    } boxes[] = {
        {10, 2, "Full House, column 2, empty.", 13},
        {1, 1, "Ones, column 1, empty.", 1},
        {14, 3, "Chance, column 3, empty.", 17},
    };
    for (const auto& box : boxes) {
        ScreenFacts before = screenFacts(SpokenPlace::board);
        pointAt(box.row, box.column);
        platform::SpokenScreen spoken = describeScreen(&before, screenFacts(SpokenPlace::board));
        EXPECT_EQ(spoken.news, box.news);
        EXPECT_EQ(spoken.activeRow, box.tableRow);
        EXPECT_EQ(spoken.activeColumn, box.column);
        EXPECT_EQ(spoken.card[box.tableRow][box.column].label + ".", box.news);
        EXPECT_EQ(spoken.cursorRow, boxScreenRow(box.row));
        EXPECT_EQ(spoken.cursorColumn, boxScreenColumn(box.column));
    }
    ScreenFacts still = screenFacts(SpokenPlace::board);
    EXPECT_EQ(newsSince(still), "");  // the same box again says nothing
}

TEST_F(SpokenBoard, AnEmptyBoxSaysWhatTheThrowWouldScoreThereWithThePreviewOnOrOff) {
    pointAt(10, 2);
    ScreenFacts unthrown = screenFacts(SpokenPlace::board);
    EXPECT_EQ(boxWords(unthrown, {10, 2}), "Full House, column 2, empty");  // no throw yet this turn
    throwDice({3, 3, 5, 5, 5});
    ScreenFacts thrown = screenFacts(SpokenPlace::board);
    platform::SpokenScreen spoken = describeScreen(&start, thrown);
    EXPECT_EQ(spoken.card[13][2].label, "Full House, column 2, empty, would score 25");
    pointAt(1, 1);
    EXPECT_EQ(newsSince(thrown), "Ones, column 1, empty, would score 0.");
    settings::setOn(settings::kPreview, true);
    EXPECT_EQ(newsSince(thrown), "Preview on. Ones, column 1, empty, would score 0.");
    settings::setOn(settings::kPreview, false);
}

TEST_F(SpokenBoard, AScoringTellsTheBoxItsPointsTheGrandTotalAndTheRemark) {
    throwDice({6, 6, 5, 2, 1});
    ScreenFacts thrown = screenFacts(SpokenPlace::board);
    clickBox(14, 1);
    platform::SpokenScreen spoken = describeScreen(&thrown, screenFacts(SpokenPlace::board));
    EXPECT_EQ(spoken.news, "Chance, column 1: 20 points. Grand total 20. When the dice refuse to cooperate with you, "
                           "it's nice having a slot to play them in.");
    EXPECT_EQ(spoken.cursorRow, kPanelFirstRow);
    EXPECT_EQ(spoken.cursorColumn, kPanelColumn);
    EXPECT_EQ(spoken.card[17][1], (platform::SpokenCell{"20", "Chance, column 1, 20"}));
    EXPECT_EQ(spoken.card[18][1], (platform::SpokenCell{"20", "Lower total, column 1, 20"}));
    EXPECT_EQ(spoken.totals, "Bonus points 0. Grand total 20.");

    ScreenFacts scored = screenFacts(SpokenPlace::board);
    dispatchTarget(hitTest(kBottomButtonsRow + 1, kOopsColumn + 2));
    EXPECT_EQ(newsSince(scored).rfind("Chance, column 1 taken back. Grand total 0.", 0), 0u) << newsSince(scored);
}

TEST_F(SpokenBoard, TheZeroQuestionIsToldWithItsAnswersOnceAndTheAnswerScores) {
    throwDice({6, 6, 5, 2, 1});
    ScreenFacts thrown = screenFacts(SpokenPlace::board);
    showMessage(kMessageZeroQuestion);
    platform::SpokenScreen asked = describeScreen(nullptr, screenFacts(SpokenPlace::question));
    EXPECT_EQ(asked.news, "Careful, you won't earn any points for that play. SCORE IT AS ZERO ? Answer YES (Y) or NO (N).");
    EXPECT_EQ(asked.cursorRow, kPanelFirstRow);
    ScreenFacts question = screenFacts(SpokenPlace::question);
    platform::SpokenScreen later = describeScreen(&question, screenFacts(SpokenPlace::question));
    EXPECT_EQ(later.news, "");
    // The page's dialog shows the question's text at every wait: it keeps its answers.
    EXPECT_EQ(later.question, asked.news);
}

TEST_F(SpokenBoard, TheLastBoxEndsTheGameWithTheFinalScore) {
    for (int row = 1; row <= 14; ++row) {
        for (int column = 1; column <= 3; ++column) game.scoreCard[row][column] = 1;
    }
    game.scoreCard[14][3] = -1;
    tallyScoreCard();
    throwDice({6, 6, 5, 2, 1});
    ScreenFacts thrown = screenFacts(SpokenPlace::board);
    clickBox(14, 3);
    std::string news = newsSince(thrown);
    EXPECT_EQ(news.rfind("Chance, column 3: 20 points. Grand total " + std::to_string(game.grandTotal) + ".", 0), 0u)
        << news;
    std::string end = "Game over. Final score " + std::to_string(game.grandTotal) + ".";
    EXPECT_NE(news.find(end), std::string::npos) << news;
    size_t again = news.find("Click on ROLL, or press R, for another game.");
    EXPECT_NE(again, std::string::npos) << news;
    EXPECT_LT(news.find(end), again) << "the score before the way to another game";
    platform::SpokenScreen spoken = describeScreen(&thrown, screenFacts(SpokenPlace::board));
    EXPECT_EQ(spoken.cursorRow, kPanelFirstRow) << news;
}

TEST_F(SpokenBoard, ABonusRollIsToldWithItsPointsAndTheGrandTotal) {
    for (int column = 1; column <= 3; ++column) game.scoreCard[13][column] = 50;
    game.quintroCount = 3;
    tallyScoreCard();
    ScreenFacts before = screenFacts(SpokenPlace::board);
    throwDice({4, 4, 4, 4, 4});
    std::string news = newsSince(before);
    EXPECT_EQ(news.rfind("Bonus roll: 100 points. Grand total " + std::to_string(game.grandTotal) + ".", 0), 0u) << news;
    EXPECT_EQ(game.bonusPoints, 100);
}

TEST_F(SpokenBoard, AnUpperBonusIsToldWhenEarnedAndAPointIsOnePoint) {
    const int16_t upper[] = {3, 6, 9, 12, 15};  // 45: the Sixes' 18 makes 63
    for (int row = 1; row <= 5; ++row) game.scoreCard[row][1] = upper[row - 1];
    tallyScoreCard();
    throwDice({6, 6, 6, 1, 2});
    ScreenFacts thrown = screenFacts(SpokenPlace::board);
    clickBox(6, 1);
    EXPECT_EQ(newsSince(thrown).rfind("Sixes, column 1: 18 points. Upper bonus in column 1: 35 points. Grand total " +
                                          std::to_string(game.grandTotal) + ".",
                                      0),
              0u)
        << newsSince(thrown);
    throwDice({1, 3, 3, 4, 4});
    thrown = screenFacts(SpokenPlace::board);
    clickBox(1, 2);
    EXPECT_EQ(newsSince(thrown).rfind("Ones, column 2: 1 point. Grand total", 0), 0u) << newsSince(thrown);
}

TEST_F(SpokenBoard, AResumedBoardIsToldWithTheTotalItShowsAndWhereTheTurnStands) {
    throwDice({6, 6, 5, 2, 1});
    clickBox(14, 1);
    throwDice({3, 3, 5, 5, 5});
    game.grandTotal = 0;  // a resumed game's totals stand only on its board until the next tally
    std::string news = describeScreen(nullptr, screenFacts(SpokenPlace::board)).news;
    EXPECT_NE(news.find("Grand total 20. Dice 3, 3, 5, 5, 5. 2 throws left."), std::string::npos) << news;
    EXPECT_EQ(describeScreen(nullptr, screenFacts(SpokenPlace::board)).totals, "Bonus points 0. Grand total 20.");
}

TEST_F(SpokenBoard, TheThirdThrowTellsNoSelection) {
    throwDice({6, 6, 5, 2, 1});
    toggleDie(5);
    throwDice({3});
    toggleDie(5);
    ScreenFacts second = screenFacts(SpokenPlace::board);
    throwDice({4});
    std::string news = newsSince(second);
    EXPECT_EQ(news.rfind("Dice 6, 6, 5, 2, 4. No throws left.", 0), 0u) << news;
    EXPECT_EQ(news.find("Selected"), std::string::npos) << news;
}

TEST_F(SpokenBoard, TheCardIsATableOfItsLinesAndColumnsWithTheirFactors) {
    platform::SpokenScreen spoken = describeScreen(nullptr, screenFacts(SpokenPlace::board));
    ASSERT_EQ(spoken.card.size(), 21u);
    EXPECT_EQ(spoken.card[0], (std::vector<platform::SpokenCell>{
                                  {"Score card", ""}, {"Column 1 (x1)", ""}, {"Column 2 (x2)", ""}, {"Column 3 (x3)", ""}}));
    std::vector<std::string> names;
    for (size_t row = 1; row < spoken.card.size(); ++row) names.push_back(spoken.card[row][0].text);
    EXPECT_EQ(names, (std::vector<std::string>{"Ones", "Twos", "Threes", "Fours", "Fives", "Sixes", "Upper sum",
                                               "Bonus at 63", "Upper total", "Two Pair", "Three of a Kind",
                                               "Four of a Kind", "Full House", "Small Straight", "Large Straight",
                                               "Quintro", "Chance", "Lower total", "Upper total", "Column total"}));
    EXPECT_EQ(spoken.card[16][2], (platform::SpokenCell{"empty", "Quintro, column 2, empty"}));
    EXPECT_EQ(spoken.activeRow, -1);  // the pointer starts on no box
}

// Each control's key is one that the key table gives the element itself, on the board.
TEST_F(SpokenBoard, TheDiceAndButtonsSayKeysThatWorkThem) {
    const int codes[] = {kTargetDie, kTargetDie, kTargetDie, kTargetDie, kTargetDie, kTargetRoll, kTargetScores,
                         kTargetSound, kTargetQuit, kTargetYes, kTargetNo, kTargetOops, kTargetHelp};
    std::vector<platform::SpokenControl> controls = boardControls(screenFacts(SpokenPlace::board));
    ASSERT_EQ(controls.size(), std::size(codes));
    for (size_t k = 0; k < controls.size(); ++k) {
        const platform::SpokenControl& control = controls[k];
        KeyAction action = keyAction(KeyPlace::board, std::string(1, control.key));
        ASSERT_EQ(action.kind, KeyAction::click) << control.name;
        Target target = hitTest(action.row, action.column);
        EXPECT_EQ(target.code, codes[k]) << control.name;
        if (k < 5) {
            EXPECT_EQ(target.cell.column, dieScreenColumn(static_cast<int>(k) + 1)) << control.name;
        }
        EXPECT_NE(control.shortcuts.find(control.key), std::string::npos) << control.name;
        EXPECT_NE(control.name.find(control.key), std::string::npos) << control.name;
    }
    EXPECT_EQ(controls[0], (platform::SpokenControl{"Die 1 (1)", "1", '1', true, true}));
    EXPECT_EQ(controls[7], (platform::SpokenControl{"Dice sound (D)", "D", 'D', true, true}));
    EXPECT_EQ(controls[5], (platform::SpokenControl{"ROLL (R or Space)", "R Space", 'R', false, false}));
}

TEST_F(SpokenBoard, ASideScreenIsToldByItsTitleAndKeysOnceWithItsTextAsADocument) {
    ASSERT_EQ(loadScreenImage("HELP.PG4"), ImageResult::ok);
    ScreenFacts help = screenFacts(SpokenPlace::help);
    platform::SpokenScreen spoken = describeScreen(nullptr, help);
    EXPECT_EQ(spoken.screen, "help");
    EXPECT_EQ(spoken.title, "Help, page 4 of 9");
    EXPECT_EQ(spoken.news, "Help, page 4 of 9. Down and Up: line by line. Space or Page Down: the next page. "
                           "Page Up: the page before. Escape or Q: the board.");
    EXPECT_NE(spoken.text.find("\nTwo Pair: the sum of all five dice\n"), std::string::npos) << spoken.text;
    EXPECT_EQ(spoken.text.find("  "), std::string::npos);
    EXPECT_EQ(spoken.text.find("═"), std::string::npos);
    EXPECT_EQ(describeScreen(&help, screenFacts(SpokenPlace::help)).news, "");
    ASSERT_EQ(loadScreenImage("HELP.PG5"), ImageResult::ok);  // a page turned: its title, the keys told already
    EXPECT_EQ(describeScreen(&help, screenFacts(SpokenPlace::help)).news, "Help, page 5 of 9.");
}

TEST(SpokenPage, PageWordsDropFramesAndRunsOfBlanks) {
    ScreenFacts facts;
    const char row[] = "\xba Two\xb3  Pair   \xc9\xcd\xcd 50\x0e ";
    for (size_t k = 0; k + 1 < sizeof row; ++k) facts.page[k * 2] = static_cast<uint8_t>(row[k]);
    EXPECT_EQ(pageWords(facts, 1, 1, 22), "Two Pair 50♫");
    EXPECT_EQ(pageWords(facts, 1, 9, 4), "Pair");
    EXPECT_EQ(pageWords(facts, 2), "");  // a row of zero bytes
}

TEST(SpokenPage, LettersSpacedOutAreReadAsWordsAndPipsNotAtAll) {
    const struct {
        const char* row;
        const char* words;
    } rows[] = {
        {"   T H E   M A S T E R S   ", "THE MASTERS"},
        {"t h e   d i c e   g a m e", "the dice game"},
        {"\xb3o   o \xb3  \xb3  o   \xb3", ""},
        {"Y or +  N or -   T   the hint", "Y or + N or - T the hint"},
        {"1 2 3 4 5   mark a die", "1 2 3 4 5 mark a die"},
    };
    for (const auto& row : rows) {
        ScreenFacts facts;
        for (size_t k = 0; row.row[k] != 0; ++k) facts.page[k * 2] = static_cast<uint8_t>(row.row[k]);
        EXPECT_EQ(pageWords(facts, 1), row.words) << row.row;
    }
}

}  // namespace
