// The review of a recorded game by the coach, and the player's statistics over the record.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "coach/column_values.h"
#include "coach/reasons.h"
#include "files/record_file.h"

// What was chosen at a decision: the dice to throw again, or a box to score and its points.
struct ReviewChoice {
    bool score = false;
    bool rethrow[5] = {};  // a throw: the dice thrown again
    int row = 0, column = 0, points = 0;
    bool sameAs(const ReviewChoice& other) const;
};

struct ReviewedDecision {
    int turn = 0;              // the boxes filled before it, plus one
    int rollsLeft = 0;         // the throws left at the decision
    int16_t dice[5] = {};      // as thrown, in die order
    ReviewChoice player;
    ReviewChoice coach;        // what the coach would have done, when `coached`
    bool coached = false;
    float playerValue = 0;     // the coach's expected final score after the player's choice
    float coachValue = 0;      // and after its own
    float loss = 0;            // their difference, in tenths as printed
    DecisionReason reason;     // the coach's reason for its choice, when it is another
    bool bonusAfter = false;   // the throw it chose gave five of a kind and a bonus roll
    int16_t card[15][4] = {};  // the card as it was, [row 1..14][column 1..3], -1 empty
    int16_t bonusPoints = 0;   // and the bonus rolls' points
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
// A box of the card in words: "Sixes, column 3".
std::string boxName(int row, int column);
// What the statistics need of a game without the coach: its card replayed, the loss from its summary.
GameReview cardFigures(const RecordedGame& game);
// The summary of a review by the coach `coach` (coachIdentity).
ReviewSummary summaryOf(const GameReview& review, int coach);
// Which coach this is, by what it makes of a few positions: a summary made by another (an earlier version's
// values) is made again. Never 0, the mark of a summary whose coach is not known.
int coachIdentity(const ColumnTable& table);

// A text of the game's (CP437, as the record holds it) in UTF-8, each control byte shown as its glyph.
std::string shownText(std::string_view cp437);

// The review and the statistics as blocks that a reader lays out to its width: the terminal in 80
// columns, the browser's page to the page's. Texts in CP437, as the record holds them.
struct ReportBlock {
    enum class Kind { title, line, item, decision, gap };
    Kind kind = Kind::line;
    std::string text;                            // a title, a line or an item of a list: words that wrap
    const ReviewedDecision* decision = nullptr;  // a decision, in the review the blocks were made from
};
using Report = std::vector<ReportBlock>;
// The review's blocks: the game, each decision, the totals and the costliest decisions explained. They
// point into `review`, which outlives them.
Report reviewReport(const RecordedGame& game, const GameReview& review);
// The statistics' blocks over the finished games of `record`, each with its review.
Report statsReport(const Record& record, const std::vector<GameReview>& finished);
// The blocks in lines of at most 78 columns, each run of decisions under its heading.
std::string reportText(const Report& report);
// A decision in the short parts that a narrow page stacks: "Turn 5", the dice as thrown, "2 throws
// left", "loss 1.2", "you: " and the player's choice, "coach: " and the coach's where it is another,
// the bonus roll it gave ("" where none).
struct DecisionWords {
    std::string turn, dice, left, loss, you, coach, note;
};
DecisionWords decisionWords(const ReviewedDecision& d);

// The text of `vor --review`: the game, each decision, the totals and the large losses.
std::string reviewText(const RecordedGame& game, const GameReview& review);
// The three 40-column lines of the panel in a replay at the decision `index` of `count`: the turn, and
// the other's choice beside the one the board shows (the player's, or the coach's when `coachShown`),
// with the estimated loss.
std::vector<std::string> replayPanel(const ReviewedDecision& d, size_t index, size_t count, bool coachShown);
// The text of `vor --stats` over the finished games of `record`, each with its review.
std::string statsText(const Record& record, const std::vector<GameReview>& finished);
