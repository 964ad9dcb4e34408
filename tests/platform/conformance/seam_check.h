// The seam's promises held against one front end: a program of its own, linked with a backend in
// place of the game. It checks what it can alone (a wait's timeout, that waits block, a wake before a
// wait and, where there are threads, from another thread during it; the pointer's warp), asks on
// row 1 for what needs a player (a click at row 5, column 10; the keys q and F1) when the front end
// has a pointer or keys, and ends through the seam: status 0 and kKept, or status 1 and the promise
// broken. Each front end's harness plays the player's part as its users' client does.
#pragma once

namespace seamcheck {

inline constexpr const char* kKept = "seam promises kept";
inline constexpr int kClickRow = 5, kClickColumn = 10;
inline constexpr const char* kAskClick = "CLICK 5 10";
inline constexpr const char* kAskKeys = "TYPE q F1";

[[noreturn]] void run();

}  // namespace seamcheck
