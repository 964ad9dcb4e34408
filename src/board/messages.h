// The message panel: the eleven fixed messages and the commentary after every action.
#pragma once

void showMessage(int number);
void showCommentary();
