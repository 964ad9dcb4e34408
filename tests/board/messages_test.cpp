// The message panel: the fixed messages with their tunes, and the commentary's rules in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/dice.h"
#include "board/messages.h"
#include "platform/platform.h"
#include "rules/board_fixture.h"
#include "screen/sound.h"
#include "screen/text_screen.h"

namespace {

using vortest::attrAt;
using vortest::Board;
using vortest::panelLine;
using vortest::screenText;

const std::string kBlanks(40, ' ');

void fillPanel(const char* marker) {
    setColors(7, 0);
    for (int row = 16; row <= 18; ++row) {
        moveCursor(row, 1);
        printText(std::string(80, marker[0]));
    }
}

void show(int message) { showMessage(static_cast<Message>(message)); }
void ask(int question) { askYesNo(static_cast<Message>(question)); }

// A note as heard: its frequency (0 a rest) and its length in device steps.
struct Note {
    int frequency, steps;
    bool operator==(const Note&) const = default;
};

// What the action plays, to the end of its last note.
std::vector<Note> tonesOf(void (*action)(int), int argument) {
    resetSound();
    scripted::resetTones();
    action(argument);
    for (double end = scripted::now() + 3.0; scripted::now() < end;) platform::waitForInput(100);
    std::vector<Note> heard;
    for (const scripted::Tone& tone : scripted::tones()) heard.push_back({tone.frequency, tone.steps});
    return heard;
}

// The tunes as the player hears them: each note of the background music sounds for 7/8 of its
// length, the rest of it silent.
const std::vector<Note> kTuneDeclined = {{294, 21}, {0, 3}, {330, 21}, {0, 3}, {349, 21}, {0, 3}, {392, 21}, {0, 3}};
const std::vector<Note> kTuneFilled = {{196, 21}, {0, 3}, {208, 21}, {0, 3}, {220, 21}, {0, 3},
                                       {233, 21}, {0, 3}, {247, 21}, {0, 3}, {233, 21}, {0, 3},
                                       {220, 21}, {0, 3}, {208, 21}, {0, 3}, {196, 21}, {0, 3}};
const std::vector<Note> kTuneRefused = {{165, 87}, {0, 12}, {82, 87}, {0, 12}};
const std::vector<Note> kTuneQuestion = {{2093, 43}, {0, 6}, {0, 50}, {2093, 43}, {0, 6}};

TEST_F(Board, FixedMessagesWithTheirTunes) {
    const struct {
        Message number;
        const char* lines[3];
        const std::vector<Note>* tune;  // none: silent
    } cases[] = {
        {kMessageZeroDeclined, {"Good choice!  Too many zeros and you'll ", "end up losing before you even finish the",
             "game.                                   "}, &kTuneDeclined},
        {kMessageBoxFilled, {"Oops!  You've already entered a score in", "that slot.  Look for an alternative way ",
             "to play those dice.                     "}, &kTuneFilled},
        {kMessageNoThrowsLeft, {"Sorry, but you'll have to play those    ", "dice before continuing.                 ", nullptr}, &kTuneRefused},
        {kMessageNewTurnDie, {"Remember, this is a new turn.  You need ", "to roll the dice first.                 ", nullptr}, &kTuneRefused},
        {kMessageNoDiceChosen, {"Point and click on the dice you wish to ", "roll.  Repeat the procedure to deselect ",
             "the dice you've selected.               "}, &kTuneRefused},
        {kMessageNewTurnBox, {"You must like that roll.  It's too bad  ", "you can't use it now, huh?              ", nullptr}, &kTuneRefused},
        {kMessageSaving, {"Saving...                               ", nullptr, nullptr}, nullptr},
        {kMessageRetrieving, {"Retrieving your previous game...        ", nullptr, nullptr}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        SetUp();
        fillPanel("#");
        std::vector<Note> played = tonesOf(show, c.number);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(panelLine(16 + k), c.lines[k] ? c.lines[k] : kBlanks);
            EXPECT_EQ(attrAt(16 + k, 39), 15 + 16);
            EXPECT_EQ(attrAt(16 + k, 78), 15 + 16);
            EXPECT_EQ(screenText(16 + k, 79, 2), "##");
            EXPECT_EQ(screenText(16 + k, 38, 1), "#");
        }
        EXPECT_EQ(played, c.tune ? *c.tune : std::vector<Note>{});
    }
}

TEST_F(Board, QuestionsPlayTheirTuneAndWaitForTheAnswer) {
    for (Message number : {kMessageZeroQuestion, kMessageSaveQuestion}) {
        SetUp();
        scripted::click(vortest::kNoRow, vortest::kNoColumn, 0, 5.0);
        std::vector<Note> played = tonesOf(ask, number);
        EXPECT_TRUE(scripted::scriptDone());
        EXPECT_EQ(game.answerYes, 0);
        ASSERT_GE(played.size(), kTuneQuestion.size());
        played.resize(kTuneQuestion.size());  // the NO button's click follows
        EXPECT_EQ(played, kTuneQuestion);
    }
    EXPECT_EQ(panelLine(16), "You haven't finished this game.  Would  ");
    EXPECT_EQ(panelLine(17), "you like to save it for next time?      ");
    EXPECT_EQ(panelLine(18), kBlanks);
}

TEST_F(Board, GreetingIsNotFilledOut) {
    fillPanel("#");
    game.playerName = "John Doe";
    EXPECT_TRUE(tonesOf(show, kMessageGreeting).empty());
    EXPECT_EQ(screenText(16, 39, 16), "Hello, John Doe.");
    EXPECT_EQ(screenText(16, 55, 26), std::string(26, '#'));
    EXPECT_EQ(panelLine(17), "Will the dice fall your way today?      ");
    EXPECT_EQ(panelLine(18), "Roll them and let's find out.           ");
}

struct Situation {
    const char* what;
    int targetX, targetY, answerYes, rollsLeft, turnCount;
    int quintroRolled, quintroScored, quintroCount;
    const char* firstLine;  // nullptr: the panel keeps what it showed
};

constexpr const char* kUpper = "Those bonuses are really important for a";
constexpr const char* kLower = "Don't forget to play your best rolls in ";
constexpr const char* kNoThrows = "Decisions, decisions!  For a game that  ";
constexpr const char* kHalfTime = "I wonder if you'll set a new high score ";
constexpr const char* kFirstQuintro = "That was pretty exciting!  You can't    ";
constexpr const char* kManyQuintros = "I don't know what to say anymore, so I  ";

const Situation kSituations[] = {
    {"an upper box", 22, 3, 0, 3, 5, 0, 0, 0, kUpper},
    {"Sixes", 32, 8, -1, 3, 5, 0, 0, 0, kUpper},
    {"a lower box", 27, 16, 0, 3, 5, 0, 0, 0, kLower},
    {"Two Pair", 27, 13, 0, 3, 5, 0, 0, 0, "A 2-pair category is wonderful when you "},
    {"Four of a Kind", 32, 15, 0, 3, 5, 0, 0, 0, "Almost a Quintro, but not quite.        "},
    {"Four of a Kind as zero", 32, 15, -1, 3, 5, 0, 0, 0, kLower},
    {"Large Straight", 27, 18, 0, 3, 5, 0, 0, 0, "Nice job.  Those large straights are    "},
    {"Large Straight as zero", 27, 18, -1, 3, 5, 0, 0, 0, kLower},
    {"Chance", 22, 20, 0, 3, 5, 0, 0, 0, "When the dice refuse to cooperate with  "},
    {"right cell of a box", 33, 4, 0, 3, 5, 0, 0, 0, kUpper},
    {"a throw with throws left", 79, 20, 0, 2, 5, 0, 0, 0, nullptr},
    {"a button", 59, 21, 0, 1, 5, 0, 0, 0, nullptr},
    {"the last throw", 79, 20, 0, 0, 5, 0, 0, 0, kNoThrows},
    {"half-time after a box", 22, 3, 0, 3, 21, 0, 0, 0, kHalfTime},
    {"half-time after a throw", 79, 3, 0, 1, 21, 0, 0, 0, kHalfTime},
    {"half-time over no throws left", 79, 3, 0, 0, 21, 0, 0, 0, kHalfTime},
    {"turn 22", 79, 3, 0, 1, 22, 0, 0, 0, nullptr},
    {"five equal dice thrown", 79, 20, 0, 0, 21, -1, 0, 2, nullptr},
    {"five equal after a box", 22, 3, 0, 0, 5, -1, -1, 2, nullptr},
    {"first Quintro entered", 27, 19, 0, 3, 5, 0, -1, 1, kFirstQuintro},
    {"Quintro over half-time", 27, 19, 0, 3, 21, 0, -1, 1, kFirstQuintro},
    {"second", 27, 19, 0, 3, 5, 0, -1, 2, "Hey, this could get interesting.  Now   "},
    {"third", 79, 19, 0, 3, 5, 0, -1, 3, "Three Quintros...that's fantastic!      "},
    {"fourth", 79, 19, 0, 3, 5, 0, -1, 4, "Some people play an entire game without "},
    {"fifth", 79, 19, 0, 3, 5, 0, -1, 5, "Another Quintro...and counting.  You are"},
    {"sixth", 79, 19, 0, 3, 5, 0, -1, 6, "This is getting ridiculous!  I'll have  "},
    {"seventh", 79, 19, 0, 3, 5, 0, -1, 7, "Are you a member of Quintros Anonymous? "},
    {"eighth", 79, 19, 0, 3, 5, 0, -1, 8, "You know, you're going to have a hard   "},
    {"ninth", 79, 19, 0, 3, 5, 0, -1, 9, "If you roll another Quintro I'm turning "},
    {"tenth", 79, 19, 0, 3, 5, 0, -1, 10, "Ok, I won't turn off your computer.  I  "},
    {"eleventh", 79, 19, 0, 3, 5, 0, -1, 11, kManyQuintros},
    {"twentieth", 79, 19, 0, 3, 5, 0, -1, 20, kManyQuintros},
    {"scored flag with no count", 22, 5, 0, 3, 5, 0, -1, 0, kUpper},
};

TEST_F(Board, CommentaryRulesInTheirOrder) {
    for (const Situation& s : kSituations) {
        SCOPED_TRACE(s.what);
        SetUp();
        fillPanel("~");
        game.targetX = static_cast<int16_t>(s.targetX);
        game.targetY = static_cast<int16_t>(s.targetY);
        game.answerYes = static_cast<int16_t>(s.answerYes);
        game.rollsLeft = static_cast<int16_t>(s.rollsLeft);
        game.turnCount = static_cast<int16_t>(s.turnCount);
        game.quintroRolled = static_cast<int16_t>(s.quintroRolled);
        game.quintroScored = static_cast<int16_t>(s.quintroScored);
        game.quintroCount = static_cast<int16_t>(s.quintroCount);
        showCommentary();
        EXPECT_EQ(panelLine(16), s.firstLine ? s.firstLine : std::string(40, '~'));
        EXPECT_EQ(game.answerYes, 0);
        EXPECT_EQ(screenText(20, 39, 39),
                  "You have " + std::to_string(s.rollsLeft) + " roll(s) remaining this turn.");
    }
}

TEST_F(Board, RemarksFillAllThreeLines) {
    const struct {
        int targetY, quintroCount;
        const char* lines[3];
    } cases[] = {
        {13, 0, {"A 2-pair category is wonderful when you ", "roll 6, 6, 5, 5 and...1!  The original  ",
                 "Quintro game doesn't have it.           "}},
        {15, 0, {"Almost a Quintro, but not quite.        ", "", ""}},
        {18, 0, {"Nice job.  Those large straights are    ", "difficult to roll since there's only two",
                 "ways they can fall (not counting order)."}},
        {19, 1, {"That was pretty exciting!  You can't    ", "roll them any better than that.         ", ""}},
        {19, 3, {"Three Quintros...that's fantastic!      ", "You're bound to have a great game today.", ""}},
    };
    for (const auto& c : cases) {
        SetUp();
        fillPanel("~");
        game.targetX = 27;
        game.targetY = static_cast<int16_t>(c.targetY);
        game.quintroScored = c.quintroCount ? -1 : 0;
        game.quintroCount = static_cast<int16_t>(c.quintroCount);
        showCommentary();
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(panelLine(16 + k), *c.lines[k] ? c.lines[k] : kBlanks);
            EXPECT_EQ(attrAt(16 + k, 60), 15 + 16);
        }
    }
}

TEST_F(Board, GameOverRemarksWhateverElseHolds) {
    for (int made : {0, -1}) {
        SetUp();
        game.gameOver = -1;
        game.madeMasters = static_cast<int16_t>(made);
        game.rollsLeft = 0;
        game.turnCount = 21;
        game.targetX = 27;
        game.targetY = 13;
        game.quintroRolled = -1;
        showCommentary();
        EXPECT_EQ(panelLine(16), made ? "Congratulations, your score has made you" : "You played a fine game, but your score  ");
        EXPECT_EQ(panelLine(17), made ? "eligible for master's recognition!      " : "didn't make the top five.               ");
        EXPECT_EQ(panelLine(18), "    CLICK ON `ROLL' FOR ANOTHER GAME    ");
        EXPECT_EQ(attrAt(7, 71), 14);
    }
}

TEST_F(Board, CommentaryFramesTheDiceAtTheStartAndEndOfATurn) {
    const struct {
        int rollsLeft;
        int corner;
        int attribute;
    } cases[] = {{3, 201, 11}, {2, 218, 3}, {1, 218, 3}, {0, 201, 14}};
    for (const auto& c : cases) {
        SetUp();
        for (int x = 39; x <= 71; x += 8) drawDieFrame(x, false, 3);
        game.rollsLeft = static_cast<int16_t>(c.rollsLeft);
        showCommentary();
        for (int x = 39; x <= 71; x += 8) {
            EXPECT_EQ(readChar(7, x), c.corner);
            EXPECT_EQ(attrAt(11, x + 7), c.attribute);
        }
    }
}

}  // namespace
