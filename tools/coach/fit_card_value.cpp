// Fits the weights of the coach's card value to the coach's own games (fitted value iteration): play
// games with the weights in hand, fit new weights by least squares to what the positions of those games
// were worth, and again. Usage:
//   fit_card_value [--games N] [--seed S] [--threads T] [--rounds R] [--weights FILE]
//                  [--lambda L] [--calibrate C] [--out FILE] [--source FILE]
// Each turn's start is fitted to the TD(lambda) return of the coach's game from it: lambda 1 is the
// points the game went on to make, lambda 0 (the default) the one-turn look-ahead's value of that start
// under the weights in hand, and between them the usual mixture of the two. The weights of the last round go
// to --out as text and, with --source, as the C++ source of the game's weights. --calibrate C then plays
// C rounds more that only move each stage's term so that the expected score at each turn's start is the
// mean final score the coach's games make from there.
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

constexpr int n = kCardTerms;
constexpr long kBlock = 500;

int filledBoxes(const Card& card) {
    int filled = 0;
    for (int row = 1; row <= 14; ++row)
        for (int column = 1; column <= 3; ++column) filled += card[row][column] >= 0;
    return filled;
}

struct Normal {  // the normal equations of the least squares, right-hand side last
    std::vector<std::array<double, n + 1>> a = std::vector<std::array<double, n + 1>>(n);
    void add(const CardTerms& t, double y) {
        for (int i = 0; i < t.count; ++i) {
            auto& row = a[static_cast<size_t>(t.term[static_cast<size_t>(i)])];
            double xi = t.x[static_cast<size_t>(i)];
            for (int j = 0; j < t.count; ++j) row[static_cast<size_t>(t.term[static_cast<size_t>(j)])] += xi * t.x[static_cast<size_t>(j)];
            row[n] += xi * y;
        }
    }
    void take(const Normal& o) {
        for (size_t i = 0; i < a.size(); ++i)
            for (size_t j = 0; j <= n; ++j) a[i][j] += o.a[i][j];
    }
};

// Solves with a little ridge towards `prior`, so that terms no position shows keep their weight.
CardWeights solve(Normal e, const CardWeights& prior, double ridge) {
    for (size_t i = 0; i < n; ++i) {
        e.a[i][i] += ridge;
        e.a[i][n] += ridge * prior[i];
    }
    auto& a = e.a;
    for (size_t c = 0; c < n; ++c) {  // Gauss-Jordan with partial pivoting
        size_t pivot = c;
        for (size_t r = c + 1; r < n; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[pivot][c])) pivot = r;
        std::swap(a[c], a[pivot]);
        for (size_t r = 0; r < n; ++r)
            if (r != c && a[c][c] != 0) {
                double factor = a[r][c] / a[c][c];
                for (size_t k = c; k <= n; ++k) a[r][k] -= factor * a[c][k];
            }
    }
    CardWeights w{};
    for (size_t i = 0; i < n; ++i) w[i] = static_cast<float>(a[i][n] / a[i][i]);
    return w;
}

void writeText(const std::string& path, const CardWeights& w) {
    std::ofstream out(path);
    for (int i = 0; i < n; ++i) out << w[static_cast<size_t>(i)] << (i % 10 == 9 || i == n - 1 ? "\n" : " ");
}

void writeSource(const std::string& path, const CardWeights& w) {
    std::ofstream out(path);
    out << "// The card value's weights, fitted by tools/coach/fit_weights.sh (tools/coach/README.md).\n"
        << "#include \"coach/card_value.h\"\n\nnamespace {\n\nconstexpr CardWeights kWeights = {\n";
    char number[32];
    for (int i = 0; i < n; ++i) {
        std::snprintf(number, sizeof number, "%.6g", static_cast<double>(w[static_cast<size_t>(i)]));
        out << (i % 8 == 0 ? "    " : " ") << number << (i == n - 1 ? "" : ",") << (i % 8 == 7 || i == n - 1 ? "\n" : "");
    }
    out << "};\n\n}  // namespace\n\nconst CardWeights& shippedWeights() { return kWeights; }\n";
}

std::string option(std::vector<std::string>& args, const std::string& name, const std::string& otherwise) {
    auto at = std::find(args.begin(), args.end(), name);
    if (at == args.end() || at + 1 == args.end()) return otherwise;
    std::string value = at[1];
    args.erase(at, at + 2);
    return value;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    long games = std::atol(option(args, "--games", "10000").c_str());
    SharedDice dice{std::strtoull(option(args, "--seed", "1001").c_str(), nullptr, 10)};
    int threads = std::max(1, std::atoi(option(args, "--threads", "4").c_str()));
    int rounds = std::max(0, std::atoi(option(args, "--rounds", "1").c_str()));
    int calibrations = std::max(0, std::atoi(option(args, "--calibrate", "0").c_str()));
    std::string from = option(args, "--weights", "");
    double lambda = std::atof(option(args, "--lambda", "0").c_str());
    std::string out = option(args, "--out", "fitted_weights.txt"), source = option(args, "--source", "");
    if (!args.empty() || games < 1 || lambda < 0 || lambda > 1) {
        std::fprintf(stderr, "usage: fit_card_value [--games N] [--seed S] [--threads T] [--rounds R] [--weights FILE] "
                             "[--lambda L] [--calibrate C] [--out FILE] [--source FILE]\n");
        return 2;
    }
    ColumnTable table;
    std::ifstream in(VOR_DATA_DIR "/COACH.TBL", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!table.readBytes(bytes)) {
        std::fprintf(stderr, "fit_card_value: cannot read %s\n", VOR_DATA_DIR "/COACH.TBL");
        return 1;
    }
    CardWeights weights = shippedWeights();
    if (!from.empty() && !readWeights(from.c_str(), weights)) {
        std::fprintf(stderr, "fit_card_value: cannot read %d weights from %s\n", n, from.c_str());
        return 1;
    }
    for (int round = 1; round <= rounds + calibrations; ++round) {
        bool calibrating = round > rounds;
        // The games go in blocks whose sums are added in order, so that the thread count changes nothing.
        long blocks = (games + kBlock - 1) / kBlock;
        std::vector<Normal> normal(calibrating ? 1 : static_cast<size_t>(blocks));
        std::vector<Mean> score(static_cast<size_t>(blocks));
        std::vector<std::array<Mean, 43>> error(static_cast<size_t>(blocks));  // by boxes filled: expected - final
        PlayOptions play{&table, &weights, true, nullptr};
        shareOut(blocks, threads, [&](int, long block) {
            for (long g = block * kBlock; g < std::min(games, (block + 1) * kBlock); ++g) {
                PlayedGame p = playCoachGame(play, dice, g + static_cast<long>(round - 1) * games);
                score[static_cast<size_t>(block)].add(p.finalScore);
                double later = 0;  // the return from the next turn's start
                for (size_t i = p.starts.size(); i-- > 0;) {
                    const TurnStart& s = p.starts[i];
                    int next = i + 1 < p.starts.size() ? p.starts[i + 1].points : p.finalScore;
                    double y = (1 - lambda) * (s.expected - s.points) + lambda * (next - s.points + later);
                    later = y;
                    if (!calibrating) normal[static_cast<size_t>(block)].add(cardTerms(table, s.card), y);
                    error[static_cast<size_t>(block)][static_cast<size_t>(filledBoxes(s.card))].add(s.expected - p.finalScore);
                }
            }
        });
        for (size_t block = 1; block < score.size(); ++block) {
            score[0].take(score[block]);
            for (size_t k = 0; k < 43; ++k) error[0][k].take(error[block][k]);
            if (!calibrating) normal[0].take(normal[block]);
        }
        std::printf("%s %d: %ld games, mean %.2f se %.2f\n  expected - final by boxes filled:", calibrating ? "calibration" : "round",
                    round, games, score[0].mean(), score[0].se());
        for (int filled = 0; filled <= 40; filled += 5) std::printf(" %d:%+.1f", filled, error[0][static_cast<size_t>(filled)].mean());
        std::printf("\n");
        if (calibrating) {
            // The start of a turn with k boxes filled is valued by the cards of k + 1: their stage's term
            // moves by the error, which shifts every choice of that turn alike.
            for (int filled = 0; filled < 41; ++filled)
                weights[static_cast<size_t>(kStageTerm + 41 - filled - 1)] -= static_cast<float>(error[0][static_cast<size_t>(filled)].mean());
        } else {
            weights = solve(normal[0], weights, 1.0);
        }
        writeText(out, weights);
        std::fflush(stdout);
    }
    if (!source.empty())
        writeSource(source, weights);
    return 0;
}
