// The message panel: the fixed messages, the YES/NO questions and the commentary after every action.
#pragma once

#include "board/message_texts.h"

// Plays the message's tune (if any) and shows its three lines.
void showMessage(Message message);
// Shows the question and waits for YES or NO (game.answerYes); true for YES.
bool askYesNo(Message question);
void showCommentary();
