// The coach playing whole games by the rules of the card, with no screen: the score it reaches and how
// long its decisions take. Usage: coach_bench [games (10000)] [seed (1)] [--fit]
// With --fit it also fits the level of the card value's correction to the games played and prints the
// weights with it.
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "coach/advice.h"
#include "core/score_rules.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Timings {
    std::vector<double> first, later;  // microseconds: a turn's first decision (with its plan), the rest
};

struct Fit {
    std::vector<std::array<float, kFeatureTerms>> features;
    std::vector<double> rest;  // the points a game went on to make beyond the columns' values
};

double microseconds(Clock::time_point since) {
    return std::chrono::duration<double, std::micro>(Clock::now() - since).count();
}

// One game: returns the final score; adds the bonus-roll points to `bonus`.
int playGame(const ColumnTable& table, const CorrectionWeights& weights, std::mt19937_64& random, Timings& timings, Fit* fit, int& bonus) {
    Card card;
    for (auto& row : card) std::fill(row, row + 4, static_cast<int16_t>(-1));
    int bonusPoints = 0, filled = 0;
    std::uniform_int_distribution<int> face(1, 6);
    std::vector<std::pair<std::array<float, kFeatureTerms>, double>> starts;
    while (filled < 42) {
        if (fit) starts.push_back({correctionFeatures(card), cardPoints(card, bonusPoints) + cardValue(table, card, weights)});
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
        for (auto& [features, known] : starts) {
            fit->features.push_back(features);
            fit->rest.push_back(final - known);
        }
    return final;
}

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[std::min(values.size() - 1, static_cast<size_t>(p * values.size()))];
}

// The points per open box that, added to the weights, best meet the points the games went on to make
// (least squares through nothing left to make at a full card). It shifts every choice of a turn alike,
// so it changes no advice, only the expected scores; the other weights are chosen by the mean score
// they reach.
double fitSlope(const Fit& fit) {
    double xx = 0, xy = 0;
    for (size_t s = 0; s < fit.rest.size(); ++s) {
        double open = fit.features[s][1] + fit.features[s][2] + fit.features[s][3];
        xx += open * open, xy += open * fit.rest[s];
    }
    return xx > 0 ? xy / xx : 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    bool fitting = std::erase(args, std::string("--fit")) > 0;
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
        std::fprintf(stderr, "usage: coach_bench [games] [seed] [--fit]\n");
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
    std::mt19937_64 random(seed);
    Timings timings;
    Fit fit;
    std::vector<double> scores;
    int bonus = 0;
    for (long g = 0; g < games; ++g) scores.push_back(playGame(table, weights, random, timings, fitting ? &fit : nullptr, bonus));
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
    if (fitting) {
        double slope = fitSlope(fit);
        CorrectionWeights w = weights;
        for (int c = 1; c <= 3; ++c) w[c] += static_cast<float>(slope);
        std::printf("fitted weights:");
        for (int i = 0; i < kCorrectionTerms; ++i) std::printf("%s%.3f", i ? "," : " ", static_cast<double>(w[i]));
        std::printf("\n");
    }
    return 0;
}
