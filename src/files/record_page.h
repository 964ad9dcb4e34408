// The record beside the screen, where the display has room for it (the browser's page): the review of
// the last game finished and the player's statistics.
#pragma once

#include <string>

// The page's text: the review of the player's last finished game and the statistics, as a JSON array of
// the report's blocks (record_review.h), each {"kind": title, line, item, decision or gap, "text"}, a
// decision's words named as in DecisionWords (those it has); "" with no finished game or no coach's
// table yet.
std::string recordPageText();
// Hands the text to the page, when the display has one and there is a text to show: at start-up, once
// the coach's table is in, behind the page's link; at the end of every game, `inView`.
void showRecordOnPage(bool inView);
