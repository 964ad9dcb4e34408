// vor --review [N] and vor --stats [--player NAME]: the player's record read in the game directory,
// printed, and nothing written.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "files/record_store.h"

// The Nth last finished game of `player` with the coach's review of it (read afresh), or the line that
// says why there is none: no record or no such game, an unreadable record, no coach's table.
std::optional<std::string> findFinishedGame(const std::string& player, int n, std::optional<ReviewedGame>& found);
// Whether `vor --replay N` has a game to show: 0, or 1 with the line on `err`.
int replayCheck(std::string_view program, int n, std::FILE* err);
// The Nth last finished game of the player of PLAYER.CFG, reviewed by the coach. Gives the exit
// status: 0, or 1 with one line on `err` (no record, an unreadable one, no such game).
int reviewCommand(std::string_view program, int n, std::FILE* out, std::FILE* err);
// The statistics of `player` (by default the player of PLAYER.CFG).
int statsCommand(std::string_view program, const std::optional<std::string>& player, std::FILE* out, std::FILE* err);
