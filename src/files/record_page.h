// The record beside the screen, where the display has room for it (the browser's page): the review of
// the last game finished and the player's statistics.
#pragma once

#include <string>

// The page's text (UTF-8 lines): the review of the player's last finished game, a blank line, the
// statistics; "" with no finished game or no coach's table yet.
std::string recordPageText();
// Hands the text to the page, when the display has one and there is a text to show: at start-up, once
// the coach's table is in, behind the page's link; at the end of every game, `inView`.
void showRecordOnPage(bool inView);
