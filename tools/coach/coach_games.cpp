// The coach's games with no screen, on shared dice.
#include "coach_games.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <thread>

#include "core/score_rules.h"

namespace {

// The deciding thread's own time, so that a busy machine's other work is not counted.
struct Clock {
    using time_point = double;
    static double now() {
        timespec t;
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
    }
};

double microseconds(Clock::time_point since) { return Clock::now() - since; }

}  // namespace

void DecisionTimes::take(const DecisionTimes& other) {
    first.insert(first.end(), other.first.begin(), other.first.end());
    later.insert(later.end(), other.later.begin(), other.later.end());
    last.insert(last.end(), other.last.begin(), other.last.end());
}

PlayedGame playCoachGame(const PlayOptions& options, const SharedDice& shared, long game) {
    PlayedGame played;
    Card card;
    for (auto& row : card) std::fill(row, row + 4, static_cast<int16_t>(-1));
    for (int filled = 0, turn = 0; filled < 42; ++turn) {
        auto start = Clock::now();
        TurnPlan plan(*options.table, card, played.bonusPoints, *options.weights);
        if (options.keepStarts) {
            played.starts.emplace_back();
            TurnStart& s = played.starts.back();
            std::copy(&card[0][0], &card[0][0] + 15 * 4, &s.card[0][0]);
            s.points = cardPoints(card, played.bonusPoints);
            s.expected = plan.startValue();
        }
        int16_t dice[5];
        bool rethrow[5] = {true, true, true, true, true};
        for (int rollsLeft = 2;; --rollsLeft) {
            if (rollsLeft < 2) start = Clock::now();
            for (int i = 0; i < 5; ++i)
                if (rethrow[i]) dice[i] = shared.face(game, turn, 3 - rollsLeft, i);
            if (bonusRollsOn(card) && std::all_of(dice, dice + 5, [&](int16_t d) { return d == dice[0]; })) {
                played.bonusPoints += 100;
                break;
            }
            CoachAdvice advice;
            if (options.deep) {
                DeepLook look(*options.table, card, played.bonusPoints, dice, rethrow, rollsLeft, *options.deep, *options.weights);
                look.work(1 << 30);
                played.looks += look.playouts() > 0;
                played.changed += look.changed();
                advice = look.advice();
            } else {
                advice = plan.advise(dice, rethrow, rollsLeft);
            }
            if (options.times) {
                double took = microseconds(start);
                (rollsLeft == 2 ? options.times->first : options.times->later).push_back(took);
                if (rollsLeft == 0) options.times->last.push_back(took);
            }
            if (advice.best.kind == CoachAction::Kind::score) {
                card[advice.best.row][advice.best.column] = rowScore(advice.best.row, dice);
                ++filled;
                break;
            }
            std::copy(advice.best.rethrow, advice.best.rethrow + 5, rethrow);
        }
    }
    played.finalScore = cardPoints(card, played.bonusPoints);
    played.totals = cardTotals(card, static_cast<int16_t>(played.bonusPoints));
    return played;
}

void shareOut(long games, int threads, const std::function<void(int, long)>& play) {
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&, t] {
            for (long g = t; g < games; g += threads) play(t, g);
        });
    for (std::thread& worker : pool) worker.join();
}

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[std::min(values.size() - 1, static_cast<size_t>(p * static_cast<double>(values.size())))];
}

bool readWeights(const char* path, CardWeights& weights) {
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::replace(text.begin(), text.end(), ',', ' ');
    const char* p = text.c_str();
    for (float& w : weights) {
        char* end;
        w = std::strtof(p, &end);
        if (end == p) return false;
        p = end;
    }
    return true;
}
