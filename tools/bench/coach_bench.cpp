// The coach playing whole games by the rules of the card, with no screen: the score it reaches and how
// long its decisions take (a turn's first, the later ones, and those after the last throw). Usage: coach_bench [games (10000)] [seed (1)] [weights] [--fit] [--threads N]
// With --fit it also fits every weight of the card value (the correction's features and each column's
// scale) by least squares to the points the games went on to make from the start of each turn, and
// prints them: play with the printed weights and fit again (fitted value iteration). Weights fitted so
// score fewer points than the shipped ones (see card_value.cpp); the fit measures how far off they are.
// With --threads the games are shared out, thread t > 0 drawing its dice from seed * 1000 + t.
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "coach/advice.h"
#include "core/score_rules.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Timings {
    std::vector<double> first, later;  // microseconds: a turn's first decision (with its plan), the rest
    std::vector<double> last;          // of the later ones, those after the last throw
};

// The features, then c x each column's value.
using Regressors = std::array<double, kCorrectionTerms>;

struct Fit {
    std::vector<Regressors> x;
    std::vector<double> rest;  // the points a game went on to make from the start of a turn
};

Regressors regressors(const ColumnTable& table, const Card& card) {
    Regressors x{};
    std::array<float, kFeatureTerms> f = correctionFeatures(card);
    std::copy(f.begin(), f.end(), x.begin());
    for (int column = 1; column <= 3; ++column) {
        ColumnState s = columnState(card, column);
        x[kFeatureTerms + column - 1] = column * table.value(s.filled, s.upperSum);
    }
    return x;
}

double microseconds(Clock::time_point since) {
    return std::chrono::duration<double, std::micro>(Clock::now() - since).count();
}

// One game: returns the final score; adds the bonus-roll points to `bonus`.
int playGame(const ColumnTable& table, const CorrectionWeights& weights, std::mt19937_64& random, Timings& timings, Fit* fit, int& bonus) {
    Card card;
    for (auto& row : card) std::fill(row, row + 4, static_cast<int16_t>(-1));
    int bonusPoints = 0, filled = 0;
    std::uniform_int_distribution<int> face(1, 6);
    std::vector<std::pair<Regressors, double>> starts;
    while (filled < 42) {
        if (fit) starts.push_back({regressors(table, card), cardPoints(card, bonusPoints)});
        auto start = Clock::now();
        TurnPlan plan(table, card, bonusPoints, weights);
        int16_t dice[5];
        bool rethrow[5] = {true, true, true, true, true};
        bool firstDecision = true;
        for (int rollsLeft = 2;; --rollsLeft) {
            if (!firstDecision) start = Clock::now();
            for (int i = 0; i < 5; ++i)
                if (rethrow[i]) dice[i] = static_cast<int16_t>(face(random));
            bool same = std::all_of(dice, dice + 5, [&](int16_t d) { return d == dice[0]; });
            if (same && bonusRollsOn(card)) {
                bonusPoints += 100;
                break;
            }
            CoachAdvice advice = plan.advise(dice, rethrow, rollsLeft);
            (firstDecision ? timings.first : timings.later).push_back(microseconds(start));
            if (!firstDecision && rollsLeft == 0) timings.last.push_back(timings.later.back());
            firstDecision = false;
            if (advice.best.kind == CoachAction::Kind::score) {
                card[advice.best.row][advice.best.column] = rowScore(advice.best.row, dice);
                ++filled;
                break;
            }
            std::copy(advice.best.rethrow, advice.best.rethrow + 5, rethrow);
        }
    }
    bonus += bonusPoints;
    int final = cardPoints(card, bonusPoints);
    if (fit)
        for (auto& [x, known] : starts) {
            fit->x.push_back(x);
            fit->rest.push_back(final - known);
        }
    return final;
}

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[std::min(values.size() - 1, static_cast<size_t>(p * values.size()))];
}

// Least squares (with a little ridge) of the points to come on the regressors: the weights of the
// features, then each column's scale less one.
CorrectionWeights fitWeights(const Fit& fit) {
    constexpr int n = kCorrectionTerms;
    std::array<std::array<double, n + 1>, n> a{};  // the normal equations, right-hand side last
    for (size_t s = 0; s < fit.rest.size(); ++s)
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) a[i][j] += fit.x[s][i] * fit.x[s][j];
            a[i][n] += fit.x[s][i] * fit.rest[s];
        }
    for (int i = 0; i < n; ++i) a[i][i] += 1.0;
    for (int c = 0; c < n; ++c) {  // Gauss-Jordan with partial pivoting
        int pivot = c;
        for (int r = c + 1; r < n; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[pivot][c])) pivot = r;
        std::swap(a[c], a[pivot]);
        for (int r = 0; r < n; ++r)
            if (r != c && a[c][c] != 0) {
                double factor = a[r][c] / a[c][c];
                for (int k = c; k <= n; ++k) a[r][k] -= factor * a[c][k];
            }
    }
    CorrectionWeights w{};
    for (int i = 0; i < n; ++i) w[i] = static_cast<float>(a[i][n] / a[i][i]);
    for (int c = 0; c < 3; ++c) w[kFeatureTerms + c] -= 1;
    return w;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    bool fitting = std::erase(args, std::string("--fit")) > 0;
    int threads = 1;
    if (auto t = std::find(args.begin(), args.end(), std::string("--threads")); t != args.end() && t + 1 != args.end()) {
        threads = std::max(1, std::atoi(t[1].c_str()));
        args.erase(t, t + 2);
    }
    CorrectionWeights weights = shippedWeights();
    if (args.size() > 2) {  // weights to try, "w0,w1,..."
        const char* p = args[2].c_str();
        for (float& w : weights) {
            w = std::strtof(p, const_cast<char**>(&p));
            if (*p == ',') ++p;
        }
    }
    long games = args.size() > 0 ? std::atol(args[0].c_str()) : 10000;
    unsigned long long seed = args.size() > 1 ? std::strtoull(args[1].c_str(), nullptr, 10) : 1;
    if (games < 1) {
        std::fprintf(stderr, "usage: coach_bench [games] [seed] [weights] [--fit] [--threads N]\n");
        return 2;
    }
    ColumnTable table;
    auto load = Clock::now();
    std::FILE* file = std::fopen(VOR_DATA_DIR "/COACH.TBL", "rb");
    std::string bytes;
    for (int c; file && (c = std::fgetc(file)) != EOF;) bytes += static_cast<char>(c);
    if (file) std::fclose(file);
    if (!table.readBytes(bytes)) {
        std::fprintf(stderr, "coach_bench: cannot read %s\n", VOR_DATA_DIR "/COACH.TBL");
        return 1;
    }
    std::printf("table: %zu values, %zu bytes, read in %.1f ms\n", table.size(), bytes.size(), microseconds(load) / 1000);
    std::vector<Timings> timing(static_cast<size_t>(threads));
    std::vector<Fit> fits(static_cast<size_t>(threads));
    std::vector<std::vector<double>> played(static_cast<size_t>(threads));
    std::vector<int> bonuses(static_cast<size_t>(threads));
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&, t] {
            std::mt19937_64 random(t == 0 ? seed : seed * 1000 + static_cast<unsigned long long>(t));
            for (long g = t; g < games; g += threads)
                played[t].push_back(playGame(table, weights, random, timing[t], fitting ? &fits[t] : nullptr, bonuses[t]));
        });
    for (std::thread& worker : workers) worker.join();
    Timings timings;
    Fit fit;
    std::vector<double> scores;
    int bonus = 0;
    for (int t = 0; t < threads; ++t) {
        scores.insert(scores.end(), played[t].begin(), played[t].end());
        timings.first.insert(timings.first.end(), timing[t].first.begin(), timing[t].first.end());
        timings.later.insert(timings.later.end(), timing[t].later.begin(), timing[t].later.end());
        timings.last.insert(timings.last.end(), timing[t].last.begin(), timing[t].last.end());
        fit.x.insert(fit.x.end(), fits[t].x.begin(), fits[t].x.end());
        fit.rest.insert(fit.rest.end(), fits[t].rest.begin(), fits[t].rest.end());
        bonus += bonuses[t];
    }
    double mean = 0, square = 0;
    for (double s : scores) mean += s;
    mean /= static_cast<double>(games);
    for (double s : scores) square += (s - mean) * (s - mean);
    double sd = games > 1 ? std::sqrt(square / static_cast<double>(games - 1)) : 0;
    std::printf("games %ld seed %llu: mean %.1f  sd %.1f  se %.2f  p10 %.0f  p50 %.0f  p90 %.0f  bonus-roll points/game %.1f\n",
                games, seed, mean, sd, sd / std::sqrt(static_cast<double>(games)), percentile(scores, 0.1),
                percentile(scores, 0.5), percentile(scores, 0.9), static_cast<double>(bonus) / static_cast<double>(games));
    std::printf("decision us: first of a turn median %.1f max %.1f; later median %.1f max %.1f\n",
                percentile(timings.first, 0.5), percentile(timings.first, 1.0), percentile(timings.later, 0.5),
                percentile(timings.later, 1.0));
    std::printf("decision us: after the last throw median %.1f max %.1f\n", percentile(timings.last, 0.5),
                percentile(timings.last, 1.0));
    if (fitting) {
        CorrectionWeights w = fitWeights(fit);
        std::printf("fitted weights:");
        for (int i = 0; i < kCorrectionTerms; ++i) std::printf("%s%.4g", i ? "," : " ", static_cast<double>(w[i]));
        std::printf("\n");
    }
    return 0;
}
