// The game directory: one running game at a time, and the game's own files in it.
#pragma once

#include <string_view>

// Takes the directory's lock for the whole run and clears what a killed run left behind; when
// another game holds it, ends at once with one line, before the display is taken or a file touched.
void claimGameDirectory();
// Whether this process may rewrite the game's files now: it holds the directory's lock, or takes it
// (no game runs here); the lock is then held to the end of the run.
bool mayWriteGameDirectory();
// Whether `name` is a file the game writes (its temporaries are the game's to remove).
bool isGameFile(std::string_view name);
// Tests: the lock let go, as at the end of a run.
void releaseGameDirectory();
