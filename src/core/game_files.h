// The names of the game's files in its directory. (SETTINGS.CFG, which the front ends read too, is
// named in platform/settings.h; a player's record is named by files/record_file.)
#pragma once

inline constexpr const char* kPlayerFile = "PLAYER.CFG";
inline constexpr const char* kScoresFile = "SCORES.DAT";
inline constexpr const char* kLastScreenFile = "LASTSCRN.IMG";  // the board while a side screen is up
inline constexpr const char* kStateFilePrefix = "GAMESAVE.";    // then the slot's digit
inline constexpr const char* kBoardFilePrefix = "BRDSAVE.";     // then the slot's digit
inline constexpr const char* kSetupImage = "SETUP.IMG";
inline constexpr const char* kBoardImage = "MAIN.IMG";
inline constexpr const char* kMastersImage = "MASTERS.IMG";
inline constexpr const char* kHelpPagePrefix = "HELP.PG";       // then the page's digit, 1..9
inline constexpr const char* kCoachTableFile = "COACH.TBL";
inline constexpr const char* kLockFile = "VOR.LCK";
