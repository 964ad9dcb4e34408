// The texts of the message panel: the fixed messages with their tunes, and every remark.
#include "board/message_texts.h"

namespace {
constexpr const char* kAlarm = "MBL8O1EO0E";
constexpr const char* kQuestion = "MBL16O5CP16C";
constexpr const char* kBlank = "                                        ";
constexpr const char* kClickLine = "    CLICK ON `ROLL' FOR ANOTHER GAME    ";
constexpr const char* kNotSaved = "Sorry, this game could not be saved:    ";
constexpr const char* kPlayOn = "Play on, or QUIT again to retry.        ";
constexpr const char* kNameNotKept = "Your name could not be kept for the next";
constexpr const char* kNameHolds = "start: play on, it holds until you quit.";
constexpr const char* kNoCoach = "The coach cannot help: its table,       ";
}  // namespace

const FixedMessage kMessages[kMessageCount] = {
    {{{nullptr, "Will the dice fall your way today?      ", "Roll them and let's find out.           "}},
     nullptr},
    {{{"Good choice!  Too many zeros and you'll ", "end up losing before you even finish the",
       "game.                                   "}},
     "MBL32O2DEFG"},
    {{{"Oops!  You've already entered a score in", "that slot.  Look for an alternative way ",
       "to play those dice.                     "}},
     "MBL32O1GG+AA+BA+AG+G"},
    {{{"Sorry, but you'll have to play those    ", "dice before continuing.                 ", kBlank}},
     kAlarm},
    {{{"Remember, this is a new turn.  You need ", "to roll the dice first.                 ", kBlank}},
     kAlarm},
    {{{"Point and click on the dice you wish to ", "roll.  Repeat the procedure to deselect ",
       "the dice you've selected.               "}},
     kAlarm},
    {{{"You must like that roll.  It's too bad  ", "you can't use it now, huh?              ", kBlank}},
     kAlarm},
    {{{"Careful, you won't earn any points for  ", "that play.                              ",
       "           SCORE IT AS ZERO ?           "}},
     kQuestion},
    {{{"You haven't finished this game.  Would  ", "you like to save it for next time?      ", kBlank}},
     kQuestion},
    {{{"Saving...                               ", kBlank, kBlank}}, nullptr},
    {{{"Retrieving your previous game...        ", kBlank, kBlank}}, nullptr},
    {{{"Sorry, all ten save slots are in use, so", "this game cannot be saved.              ", kBlank}},
     kAlarm},
    {{{kNotSaved, "the disk is full.                       ", kPlayOn}}, kAlarm},
    {{{kNotSaved, "VOR may not write in its directory.     ", kPlayOn}}, kAlarm},
    {{{kNotSaved, "its directory is on a read-only disk.   ", kPlayOn}}, kAlarm},
    {{{kNotSaved, "the disk reported an input/output error.", kPlayOn}}, kAlarm},
    {{{kNotSaved, "the file could not be written.          ", kPlayOn}}, kAlarm},
    {{{kNameNotKept, kNameHolds, "(PLAYER.CFG: the disk is full.)         "}}, kAlarm},
    {{{kNameNotKept, kNameHolds, "(PLAYER.CFG: VOR may not write there.)  "}}, kAlarm},
    {{{kNameNotKept, kNameHolds, "(PLAYER.CFG: it is on a read-only disk.)"}}, kAlarm},
    {{{kNameNotKept, kNameHolds, "(PLAYER.CFG: an input/output error.)    "}}, kAlarm},
    {{{kNameNotKept, kNameHolds, "(PLAYER.CFG could not be written.)      "}}, kAlarm},
    {{{kNameNotKept, kNameHolds, "(In PLAYER.CFG a ; starts a comment.)   "}}, kAlarm},
    {{{"A saved game of yours is here, but VOR  ", "may not delete it, so it stays for the  ", "directory's owner. A new game begins.   "}}, nullptr},
    {{{kNoCoach, "COACH.TBL, is not in the game directory.", "Installing VOR again puts it back.      "}}, nullptr},
    {{{kNoCoach, "COACH.TBL, is damaged.                  ", "Installing VOR again replaces it.       "}}, nullptr},
    {{{"The coach is still loading.             ", kBlank, kBlank}}, nullptr},
};

const PanelText kRemarks[kRemarkCount] = {
    {{"Those bonuses are really important for a", "high-scoring game.  Of course, Quintros ",
      "don't hurt either.                      "}},
    {{"Don't forget to play your best rolls in ", "the 3rd (right) column - triple scoring!",
      "Scores in the middle column are doubled."}},
    {{"A 2-pair category is wonderful when you ", "roll 6, 6, 5, 5 and...1!  The original  ",
      "Quintro game doesn't have it.           "}},
    {{"Almost a Quintro, but not quite.        ", kBlank, kBlank}},
    {{"Nice job.  Those large straights are    ", "difficult to roll since there's only two",
      "ways they can fall (not counting order)."}},
    {{"When the dice refuse to cooperate with  ", "you, it's nice having a slot to play    ",
      "them in.                                "}},
    {{"Decisions, decisions!  For a game that  ", "involves so much luck, there's still    ",
      "plenty of room for strategy.            "}},
    {{"I wonder if you'll set a new high score ", "today?  If not, you have a great excuse ",
      "to play another game when you're done.  "}},
    {{"Congratulations, your score has made you", "eligible for master's recognition!      ", kClickLine}},
    {{"You played a fine game, but your score  ", "didn't make the top five.               ", kClickLine}},
};

const PanelText kQuintroRemarks[12] = {
    {{nullptr, nullptr, nullptr}},
    {{"That was pretty exciting!  You can't    ", "roll them any better than that.         ", kBlank}},
    {{"Hey, this could get interesting.  Now   ", "let's try for three of them.            ", kBlank}},
    {{"Three Quintros...that's fantastic!      ", "You're bound to have a great game today.", kBlank}},
    {{"Some people play an entire game without ", "rolling a single Quintro.  Perhaps you  ",
      "should buy some lottery tickets today.  "}},
    {{"Another Quintro...and counting.  You are", "truly amazing.                          ", kBlank}},
    {{"This is getting ridiculous!  I'll have  ", "to check those dice and make sure you   ",
      "haven't loaded them.                    "}},
    {{"Are you a member of Quintros Anonymous? ", kBlank, kBlank}},
    {{"You know, you're going to have a hard   ", "time convincing anyone that you've      ",
      "rolled this many Quintros in one game.  "}},
    {{"If you roll another Quintro I'm turning ", "off this computer!                      ", kBlank}},
    {{"Ok, I won't turn off your computer.  I  ", "was just bluffing, you know.            ", kBlank}},
    {{"I don't know what to say anymore, so I  ", "won't say anything.                     ", kBlank}},
};
