// Whole games of the coach with no screen, for the fitting tool and the benchmark, on shared dice (two
// coaches compared on the same seed meet the same dice wherever their games have reached the same turn).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "coach/advice.h"
#include "coach/deep_look.h"
#include "coach/shared_dice.h"
#include "core/card_totals.h"


// How long the decisions took, in microseconds of the thread's processor time: a turn's first (with its plan), and those after the last throw.
struct DecisionTimes {
    std::vector<double> first, later, last;
    void take(const DecisionTimes& other);
};

struct TurnStart {
    Card card;
    int points;      // on the card, the bonus rolls' included
    float expected;  // the coach's expected final score there
};

struct PlayedGame {
    int finalScore = 0;
    int bonusPoints = 0;
    int looks = 0, changed = 0;  // the deeper looks that played out, and those that changed the advice
    CardTotals totals;           // of the card at the end
    std::vector<TurnStart> starts;  // the card at each turn's start, when asked for
};

struct PlayOptions {
    const ColumnTable* table = nullptr;
    const CardWeights* weights = nullptr;
    bool keepStarts = false;
    DecisionTimes* times = nullptr;
    const DeepLookSettings* deep = nullptr;  // every decision by a deeper look with these settings
};

PlayedGame playCoachGame(const PlayOptions& options, const SharedDice& dice, long game);

// Runs play(thread, game) for games 0..games-1 shared out over `threads` threads.
void shareOut(long games, int threads, const std::function<void(int, long)>& play);

// A mean with its standard error.
struct Mean {
    double n = 0, sum = 0, square = 0;
    void add(double x) { n += 1, sum += x, square += x * x; }
    void take(const Mean& o) { n += o.n, sum += o.sum, square += o.square; }
    double mean() const { return n > 0 ? sum / n : 0; }
    double se() const { return n > 1 ? std::sqrt(std::max(0.0, (square - sum * sum / n) / (n - 1) / n)) : 0; }
};

double percentile(std::vector<double> values, double p);

// Reads "w0 w1 ..." (spaces, commas or new lines between) from a file: false when it holds fewer.
bool readWeights(const char* path, CardWeights& weights);
