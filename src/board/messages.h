// The message panel: the fixed messages, the YES/NO questions and the commentary after every action.
#pragma once

#include <string>

#include "board/layout.h"
#include "board/message_texts.h"

// Plays the message's tune (if any) and shows its three lines.
void showMessage(Message message);
// Shows the question and waits for YES or NO (game.answerYes); true for YES.
bool askYesNo(Message question);
void showCommentary();
// The line under the panel: "You have N roll(s) remaining this turn." for game.rollsLeft.
void showRollsLeft();
// Three lines of the game's own (not the written messages'), each cut or filled to the panel's width.
void showPanelLines(const std::string (&lines)[kPanelLines]);
