// The review of a recorded game by the coach, and the player's statistics over the record.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "coach/column_values.h"
#include "files/record_file.h"

struct ReviewedDecision {
    int turn = 0;         // the boxes filled before it, plus one
    int throwNumber = 0;  // the throw just made, 1..3
    int rollsLeft = 0;
    std::string player;   // what the player did
    std::string coach;    // what the coach would have done
    float loss = 0;       // the estimated loss in expected final score
};

struct GameReview {
    std::vector<ReviewedDecision> decisions;  // empty when the review is taken from the record's summary
    int decisionCount = 0;
    float totalLoss = 0;
    float coachStart = 0;      // the coach's expected final score where the record of the game starts
    int finalScore = 0;
    int columnTotal[4] = {};   // [1..3], with the multiplier
    bool upperBonus[4] = {};
    int quintros = 0;          // Quintro boxes holding 50 at the end
    int bonusRolls = 0;
};

GameReview reviewGame(const ColumnTable& table, const RecordedGame& game);
// What the statistics need of a game without the coach: its card replayed, the loss from its summary.
GameReview cardFigures(const RecordedGame& game);
// The summary of a review by the coach `coach` (coachIdentity).
ReviewSummary summaryOf(const GameReview& review, int coach);
// Which coach this is, by what it makes of a few positions: a summary made by another (an earlier version's
// values) is made again. Never 0, the mark of a summary whose coach is not known.
int coachIdentity(const ColumnTable& table);

// A text of the game's (CP437, as the record holds it) in UTF-8, each control byte shown as its glyph.
std::string shownText(std::string_view cp437);
// The text of `vor --review`: the game, each decision, the totals and the large losses.
std::string reviewText(const RecordedGame& game, const GameReview& review);
// The text of `vor --stats` over the finished games of `record`, each with its review.
std::string statsText(const Record& record, const std::vector<GameReview>& finished);
