// The record beside the screen, where the display has room for it (the browser's page): the review of
// the game just finished and the player's statistics.
#pragma once

// Called at the end of every game; does nothing on a display without room for text.
void showRecordOnPage();
