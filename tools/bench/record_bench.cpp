// Record benchmark: a player's record of many games played by the coach, and the time of what reads it:
// `--stats` on a record whose games have no review lines (an old record, read twice: the first read
// summarises and writes the summaries back), `--review`, the store's one read of the record, and a whole
// game played on top of the record against the same game on none (the difference is what the record
// costs a game: its one read, and its end).
// Usage: record_bench [games (1000)] [seed (1)]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "coach/advice.h"
#include "core/score_rules.h"
#include "files/record_file.h"
#include "files/record_store.h"
#include "game/command_line.h"
#include "game/main_loop.h"
#include "platform/scripted/scripted.h"
#include "screen/pointer.h"
#include "support/board_clicks.h"
#include "support/full_game.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeFile(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

RecordEvent event(RecordEvent::Kind kind, std::vector<int> numbers) {
    RecordEvent e;
    e.kind = kind;
    e.numbers = std::move(numbers);
    return e;
}

// One game of the coach's, as the game records it (without a review line).
std::string coachGame(const ColumnTable& table, std::mt19937_64& random) {
    RecordEvent start;
    start.text = "2026-01-01T10:00";
    std::string lines = recordLine(start);
    Card card;
    for (auto& row : card) std::fill(row, row + 4, static_cast<int16_t>(-1));
    std::uniform_int_distribution<int> face(1, 6);
    int bonusPoints = 0;
    for (int filled = 0; filled < 42;) {
        TurnPlan plan(table, card, bonusPoints);
        int16_t dice[5] = {};
        bool rethrow[5] = {true, true, true, true, true};
        for (int rollsLeft = 2;; --rollsLeft) {
            std::vector<int> n = {rollsLeft + 1};
            for (bool t : rethrow) n.push_back(t);
            for (int16_t d : dice) n.push_back(d);
            for (int i = 0; i < 5; ++i)
                if (rethrow[i]) dice[i] = static_cast<int16_t>(face(random));
            for (int16_t d : dice) n.push_back(d);
            lines += recordLine(event(RecordEvent::throwDice, n));
            CoachAdvice advice = plan.advise(dice, rethrow, rollsLeft);
            if (advice.best.kind == CoachAction::Kind::score) {
                int points = rowScore(advice.best.row, dice);
                card[advice.best.row][advice.best.column] = static_cast<int16_t>(points);
                lines += recordLine(event(RecordEvent::score, {advice.best.row, advice.best.column, points, rollsLeft,
                                                               dice[0], dice[1], dice[2], dice[3], dice[4]}));
                ++filled;
                break;
            }
            std::copy(advice.best.rethrow, advice.best.rethrow + 5, rethrow);
        }
    }
    return lines + recordLine(event(RecordEvent::end, {cardPoints(card, bonusPoints)}));
}

// The program's answer to `args`, timed; its output thrown away.
double timedCommand(std::vector<const char*> args, int& status) {
    args.insert(args.begin(), "vor");
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    resetProgramState();
    auto start = Clock::now();
    status = answerArguments(static_cast<int>(args.size()), args.data(), out, err).value_or(-1);
    double taken = millisecondsSince(start);
    std::fclose(out);
    std::fclose(err);
    return taken;
}

// A whole game of 42 one-throw turns on the scripted platform, timed.
double timedGame() {
    resetProgramState();
    scripted::reset();
    pointerReset();
    scripted::key("\r");
    for (int turn = 0; turn < 42; ++turn) {
        vortest::roll(vortest::kColumnTurns[turn % 14].dice);
        vortest::clickBox(vortest::kColumnTurns[turn % 14].row, turn / 14 + 1);
    }
    vortest::clickCell(13, 70);  // QUIT: the game is over, so the program ends
    auto start = Clock::now();
    try {
        startProgram();
    } catch (const scripted::Exit&) {
    }
    return millisecondsSince(start);
}

}  // namespace

int main(int argc, char** argv) {
    int games = argc > 1 ? std::atoi(argv[1]) : 1000;
    unsigned long long seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    if (games < 1) {
        std::fprintf(stderr, "usage: record_bench [games] [seed]\n");
        return 2;
    }
    fs::path dir = fs::temp_directory_path() / ("vor-record-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    for (const auto& entry : fs::directory_iterator(VOR_DATA_DIR)) fs::copy_file(entry.path(), dir / entry.path().filename());
    fs::current_path(dir);
    ColumnTable table;
    if (!table.readBytes(readFile("COACH.TBL"))) {
        std::fprintf(stderr, "record_bench: no coach's table in " VOR_DATA_DIR "\n");
        return 1;
    }
    std::mt19937_64 random(seed);
    std::string old = "VOR record 1 John Doe\n";
    for (int g = 0; g < games; ++g) old += coachGame(table, random);
    const std::string name = recordFileName("John Doe");
    int status = 0;
    std::printf("record of %d games without review lines: %.2f MB\n", games, static_cast<double>(old.size()) / 1e6);

    writeFile(name, old);
    std::printf("--stats, first read     %9.1f ms\n", timedCommand({"--stats"}, status));
    std::printf("--stats, second read    %9.1f ms  (status %d)\n", timedCommand({"--stats"}, status), status);
    std::printf("--review                %9.1f ms\n", timedCommand({"--review"}, status));
    std::string summarised = readFile(name);
    std::printf("record now %.2f MB\n", static_cast<double>(summarised.size()) / 1e6);

    resetProgramState();
    auto opening = Clock::now();
    openRecord("John Doe");
    std::printf("the record read by the store %9.1f ms (a game's first event reads it, once a run)\n",
                millisecondsSince(opening));

    fs::remove(name);
    double alone = timedGame();
    writeFile(name, summarised);
    double onRecord = timedGame();
    std::printf("a whole game, no record %9.1f ms; on the record %9.1f ms: the record costs %.1f ms\n", alone, onRecord,
                onRecord - alone);
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(dir);
    return 0;
}
