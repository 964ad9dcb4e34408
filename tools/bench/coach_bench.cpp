// The coach playing whole games by the rules of the card, with no screen: the score it reaches, how well
// its expected scores match what it then scores, and how long its decisions take (a turn's first, the
// later ones, and those after the last throw). Usage:
//   coach_bench [games (10000)] [seed (1)] [--threads N] [--weights FILE] [--against FILE] [--deep N]
//               [--turns-ahead T] [--playouts F,M] [--candidates C,M] [--further K] [--scores FILE]
// --weights plays with the card value's weights in FILE (fit_card_value's text) instead of the shipped
// ones; --against also plays the weights in FILE on the same dice and prints the paired difference.
// --deep N then plays the first N games again with the deeper hint's look at every decision, beside the
// quick coach on the same dice. The look's settings (deep_look.h) may be changed: --turns-ahead T (5),
// --playouts FIRST,MORE (64,192), --candidates COUNT,MARGIN (4,8), --further K (a playout's best K boxes
// after its last throw weighed over the next turn, 3). --scores FILE writes each of those games' two
// scores, for pairing runs of other settings.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "coach_games.h"

namespace {

struct Played {
    std::vector<int> scores;
    long looks = 0, changed = 0;
    std::vector<CardTotals> totals;
    std::vector<std::array<Mean, 43>> error;  // by thread, by boxes filled: expected - final
    std::vector<DecisionTimes> times;
    long bonus = 0;
};

Played playAll(const ColumnTable& table, const CardWeights& weights, const SharedDice& dice, long games, int threads,
               const DeepLookSettings* deep = nullptr) {
    Played p;
    p.scores.resize(static_cast<size_t>(games));
    p.totals.resize(static_cast<size_t>(games));
    p.error.resize(static_cast<size_t>(threads));
    p.times.resize(static_cast<size_t>(threads));
    std::vector<long> bonus(static_cast<size_t>(threads)), looks(bonus), changed(bonus);
    shareOut(games, threads, [&](int t, long g) {
        PlayOptions options{&table, &weights, true, &p.times[static_cast<size_t>(t)], deep};
        PlayedGame game = playCoachGame(options, dice, g);
        p.scores[static_cast<size_t>(g)] = game.finalScore;
        p.totals[static_cast<size_t>(g)] = game.totals;
        bonus[static_cast<size_t>(t)] += game.bonusPoints;
        looks[static_cast<size_t>(t)] += game.looks;
        changed[static_cast<size_t>(t)] += game.changed;
        for (size_t i = 0; i < game.starts.size(); ++i) {
            int filled = 0;
            for (int r = 1; r <= 14; ++r)
                for (int c = 1; c <= 3; ++c) filled += game.starts[i].card[r][c] >= 0;
            p.error[static_cast<size_t>(t)][static_cast<size_t>(filled)].add(game.starts[i].expected - game.finalScore);
        }
    });
    for (int t = 0; t < threads; ++t) {
        p.bonus += bonus[static_cast<size_t>(t)];
        p.looks += looks[static_cast<size_t>(t)];
        p.changed += changed[static_cast<size_t>(t)];
    }
    return p;
}

bool readTable(ColumnTable& table, std::string& bytes) {
    std::ifstream in(VOR_DATA_DIR "/COACH.TBL", std::ios::binary);
    bytes.assign((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return table.readBytes(bytes);
}

std::string option(std::vector<std::string>& args, const std::string& name) {
    auto at = std::find(args.begin(), args.end(), name);
    if (at == args.end() || at + 1 == args.end()) return "";
    std::string value = at[1];
    args.erase(at, at + 2);
    return value;
}

void printTimes(const Played& p) {
    DecisionTimes all;
    for (const DecisionTimes& t : p.times) all.take(t);
    std::printf("decision us: first throw median %.1f max %.1f; later median %.1f max %.1f; after the last throw median %.1f max %.1f\n",
                percentile(all.first, 0.5), percentile(all.first, 1.0), percentile(all.later, 0.5),
                percentile(all.later, 1.0), percentile(all.last, 0.5), percentile(all.last, 1.0));
}

// Where the points come from: each column's mean total and how often it made its upper bonus.
void printColumns(const Played& p) {
    std::printf("columns:");
    for (int column = 1; column <= 3; ++column) {
        Mean total, bonus;
        for (const CardTotals& t : p.totals) {
            total.add(t.columnTotal[column]);
            bonus.add(t.upperBonus[column] > 0 ? 100 : 0);
        }
        std::printf("  %d: mean %.1f, upper bonus %.0f %%", column, total.mean(), bonus.mean());
    }
    std::printf("\n");
}

void printCalibration(const Played& p) {
    std::printf("expected - final score at a turn's start, by boxes filled (mean, se):\n");
    for (int filled = 0; filled <= 40; filled += 5) {
        Mean m;
        for (const auto& byFilled : p.error) m.take(byFilled[static_cast<size_t>(filled)]);
        std::printf("  %2d: %+6.1f  %4.1f\n", filled, m.mean(), m.se());
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string threadsText = option(args, "--threads"), weightsFile = option(args, "--weights");
    std::string againstFile = option(args, "--against"), deepText = option(args, "--deep");
    std::string aheadText = option(args, "--turns-ahead"), scoresFile = option(args, "--scores");
    std::string playoutsText = option(args, "--playouts"), candidatesText = option(args, "--candidates");
    std::string furtherText = option(args, "--further");
    long deepGames = deepText.empty() ? 0 : std::atol(deepText.c_str());
    DeepLookSettings deep;
    if (!aheadText.empty()) deep.turnsAhead = std::atoi(aheadText.c_str());
    if (!furtherText.empty()) deep.furtherBoxes = std::atoi(furtherText.c_str());
    if (!playoutsText.empty()) {  // "first,more"
        deep.firstPlayouts = std::atoi(playoutsText.c_str());
        if (auto comma = playoutsText.find(','); comma != std::string::npos) deep.morePlayouts = std::atoi(playoutsText.c_str() + comma + 1);
    }
    if (!candidatesText.empty()) {  // "count,margin"
        deep.candidates = std::atoi(candidatesText.c_str());
        if (auto comma = candidatesText.find(','); comma != std::string::npos) deep.margin = std::strtof(candidatesText.c_str() + comma + 1, nullptr);
    }
    int threads = threadsText.empty() ? 1 : std::max(1, std::atoi(threadsText.c_str()));
    long games = args.size() > 0 ? std::atol(args[0].c_str()) : 10000;
    SharedDice dice{args.size() > 1 ? std::strtoull(args[1].c_str(), nullptr, 10) : 1};
    CardWeights weights = shippedWeights(), against = shippedWeights();
    if (games < 1 || args.size() > 2 || (!weightsFile.empty() && !readWeights(weightsFile.c_str(), weights)) ||
        (!againstFile.empty() && !readWeights(againstFile.c_str(), against))) {
        std::fprintf(stderr, "usage: coach_bench [games] [seed] [--threads N] [--weights FILE] [--against FILE] [--deep N] [--turns-ahead T] [--playouts F,M] [--candidates C,M] [--further K] [--scores FILE]\n");
        return 2;
    }
    ColumnTable table;
    std::string bytes;
    if (!readTable(table, bytes)) {
        std::fprintf(stderr, "coach_bench: cannot read %s\n", VOR_DATA_DIR "/COACH.TBL");
        return 1;
    }
    Played p = playAll(table, weights, dice, games, threads);
    Mean score;
    for (int s : p.scores) score.add(s);
    std::vector<double> sorted(p.scores.begin(), p.scores.end());
    std::printf("games %ld seed %llu: mean %.1f se %.2f  p10 %.0f p50 %.0f p90 %.0f  bonus-roll points/game %.1f\n", games,
                static_cast<unsigned long long>(dice.seed), score.mean(), score.se(), percentile(sorted, 0.1),
                percentile(sorted, 0.5), percentile(sorted, 0.9), static_cast<double>(p.bonus) / static_cast<double>(games));
    printColumns(p);
    printCalibration(p);
    printTimes(p);
    if (!againstFile.empty()) {
        Played q = playAll(table, against, dice, games, threads);
        Mean difference;
        for (long g = 0; g < games; ++g) difference.add(p.scores[static_cast<size_t>(g)] - q.scores[static_cast<size_t>(g)]);
        std::printf("against %s on the same dice: %+.2f se %.2f\n", againstFile.c_str(), difference.mean(), difference.se());
    }
    if (deepGames > 0) {
        Played d = playAll(table, weights, dice, std::min(deepGames, games), threads, &deep);
        Mean deepScore, gain;
        for (size_t g = 0; g < d.scores.size(); ++g) {
            deepScore.add(d.scores[g]);
            gain.add(d.scores[g] - p.scores[g]);
        }
        std::printf("deeper hint, %zu games, %d turns ahead: mean %.1f se %.2f; beside the quick coach %+.2f se %.2f; "
                    "%ld looks played out, %ld changed the advice\n",
                    d.scores.size(), deep.turnsAhead, deepScore.mean(), deepScore.se(), gain.mean(), gain.se(), d.looks, d.changed);
        std::printf("deeper hint ");
        printTimes(d);
        if (!scoresFile.empty()) {
            std::ofstream out(scoresFile);
            for (size_t g = 0; g < d.scores.size(); ++g) out << p.scores[g] << " " << d.scores[g] << "\n";
        }
    }
    return 0;
}
