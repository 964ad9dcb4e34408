// The player's record as the program knows it, the one way to it: the player's file found (a name
// of its own among names that share a hash), read once a run and kept in step with every event the
// game appends; each finished game summarised by the coach once, the summary written after its end.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "files/record_file.h"
#include "files/record_review.h"

enum class RecordLook { found, none, unreadable };

// Looks up and reads the record of `player` (a CP437 name), unless it is the one in hand; afresh, also
// then (a command's run: the file as it is now).
RecordLook openRecord(const std::string& player);
RecordLook openRecordAfresh(const std::string& player);
// The record in hand: its file's name (or the name a first event will give it), its games.
const std::string& recordFile();
const Record& storedRecord();
int finishedGameCount();

// The game's events, appended to the record of game.playerName as they happen (game_record.h).
void appendRecordEvent(const RecordEvent& event);
// The game's end: its `end` line, then the coach's review of it and the review's summary line.
void endRecordedGame(int finalScore);

// What the statistics need of every finished game, oldest first. A game without a summary of this
// coach's is reviewed now (those without any first), at most `reviews` of them (-1: all; the others
// keep the summary they have, or none); with `writeBack` (the game directory held) the summaries go
// into the file.
std::vector<GameReview> finishedGameFigures(bool writeBack, int reviews = -1);

struct ReviewedGame {
    RecordedGame game;
    GameReview review;
};
// The nth last finished game (1: the last) with the coach's full review; none without the table.
std::optional<ReviewedGame> reviewFinishedGame(int nthLast);

// The program's reset: nothing read.
void resetRecordStore();
