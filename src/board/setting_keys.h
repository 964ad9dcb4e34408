// The player's settings on keys of the board: a key turns its setting over, keeps it in
// SETTINGS.CFG, and a notice over the picture's bottom row says what it is now, or that it holds for
// this run only when SETTINGS.CFG could not keep it.
#pragma once

#include <string>

#include "board/key_table.h"

void turnSetting(SettingKey which);
// The notice line at the foot of the board with `text`, for three seconds (the setting keys' and the
// coach's deeper look's).
void showBoardNotice(const std::string& text);

// How long the waits for the player may block before the notice is due to go (milliseconds);
// `longest` when no notice is up.
int noticeWaitMs(int longest);
// Takes the notice away once its time is up.
void expireNotice();

// The notice gone at once (a click: what it does may change the screen under it; a new run).
void endNotice();
