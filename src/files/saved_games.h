// Saved games: the start-up scan that resumes one, and the save on quit.
#pragma once

bool resumeSavedGame();
[[noreturn]] void saveOnQuit();
