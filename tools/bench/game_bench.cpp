// Game benchmark: whole games of 42 turns on the scripted platform's virtual clock, timed, with
// the card, totals, rolls line and dice on the screen checked against the game state every turn.
// The disk's syncs (the masters table is replaced at each game's end) are timed apart.
#include <sys/syscall.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include <vector>

#include "board/target.h"
#include "core/game_state.h"
#include "game/main_loop.h"
#include "platform/scripted/scripted.h"
#include "screen/pointer.h"
#include "screen/text_screen.h"
#include "support/full_game.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;
Clock::duration syncTime{};

long timedSync(long call, int fd) {
    Clock::time_point start = Clock::now();
    long result = syscall(call, fd);
    syncTime += Clock::now() - start;
    return result;
}

}  // namespace

// The C library's syncs, replaced in this program by timed ones that make the same system calls.
extern "C" int fsync(int fd) { return static_cast<int>(timedSync(SYS_fsync, fd)); }
extern "C" int fdatasync(int fd) { return static_cast<int>(timedSync(SYS_fdatasync, fd)); }

namespace {

using vortest::kColumnTurns;
using vortest::Turn;

std::string cells(int row, int column, int length) {
    std::string text;
    for (int c = column; c < column + length; ++c) text.push_back(static_cast<char>(readChar(row, c)));
    return text;
}

std::string figure(const char* format, int16_t value, bool shown) {
    return shown ? formatUsing(format, value) : std::string(std::string_view(format).size(), ' ');
}

// Every figure the tally draws, the rolls line and the dice frames, against the game state.
int mismatches() {
    int wrong = 0;
    auto expect = [&wrong](const std::string& shown, const std::string& wanted) {
        if (shown != wanted) ++wrong;
    };
    for (int column = 1; column <= 3; ++column) {
        int x = 5 * column + 17;
        bool upper = false, lower = false;
        for (int row = 1; row <= 14; ++row) {
            int16_t value = game.scoreCard[row][column];
            (row <= 6 ? upper : lower) |= value > -1;
            expect(cells(row <= 6 ? row + 2 : row + 6, x, 2), value > -1 ? formatUsing("##", value) : "__");
        }
        expect(cells(9, x - 1, 3), figure("###", game.upperSum[column], upper));
        expect(cells(10, x, 2), figure("##", game.upperBonus[column], game.upperBonus[column] != 0));
        expect(cells(11, x - 1, 3), figure("###", game.upperTotal[column], upper));
        expect(cells(22, x - 1, 3), figure("###", game.upperTotal[column], upper));
        expect(cells(21, x - 1, 3), figure("###", game.lowerTotal[column], lower));
        expect(cells(23, x - 2, 4), figure("####", game.columnTotal[column], upper || lower));
    }
    expect(cells(24, 54, 5), figure("####,", game.bonusPoints, game.bonusPoints > 0));
    expect(cells(24, 74, 5), formatUsing("####,", game.grandTotal));
    std::string rolls = "You have";
    rolls.append(formatNumber(game.rollsLeft));
    rolls.append("roll(s) remaining this turn.");
    expect(cells(20, 39, 39), rolls);
    int corner = game.rollsLeft == 3 || game.rollsLeft == 0 ? 201 : 218;
    for (int x = 39; x <= 71; x += 8) {
        if (readChar(7, x) != corner) ++wrong;
    }
    return wrong;
}

void startGame() {
    resetProgramState();
    scripted::reset();
    scripted::move(1, 1, 1e9);  // a step far ahead keeps the run from ending while the dice roll
    pointerReset();
    if (loadScreenImage("MAIN.IMG") != ImageResult::ok) {
        std::fprintf(stderr, "MAIN.IMG not found\n");
        std::exit(1);
    }
    newGame();
}

// One game of 42 turns, the columns taken in an order of their own; the mismatches when checked.
int playGame(int number, bool check) {
    static const int orders[6][3] = {{1, 2, 3}, {3, 2, 1}, {2, 1, 3}, {1, 3, 2}, {2, 3, 1}, {3, 1, 2}};
    startGame();
    int wrong = 0;
    for (int column : orders[number % 6]) {
        for (const Turn& turn : kColumnTurns) {
            scripted::queueDieFaces(turn.dice);
            dispatchTarget(hitTest(13, 43));
            if (check) wrong += mismatches();
            dispatchTarget(hitTest(turn.row <= 6 ? turn.row + 2 : turn.row + 6, 5 * column + 17));
            if (check) wrong += mismatches();
        }
    }
    if (!game.gameOver || game.grandTotal != 1980 || game.turnCount != 43) ++wrong;
    return wrong;
}

}  // namespace

int main(int argc, char** argv) {
    int games = argc > 1 ? std::atoi(argv[1]) : 500;
    fs::path directory = fs::temp_directory_path() / ("vor-game-bench-" + std::to_string(getpid()));
    fs::create_directories(directory);
    fs::copy_file(fs::path(VOR_DATA_DIR) / "MAIN.IMG", directory / "MAIN.IMG");
    fs::current_path(directory);

    int wrong = 0;
    for (int g = 0; g < 12; ++g) wrong += playGame(g, true);
    double virtualSeconds = scripted::now();

    syncTime = {};
    Clock::time_point start = Clock::now();
    for (int g = 0; g < games; ++g) wrong += playGame(g, false);
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    double syncSeconds = std::chrono::duration<double>(syncTime).count();

    fs::current_path(directory.parent_path());
    fs::remove_all(directory);
    std::printf("games timed: %d\n", games);
    std::printf("time per game: %.3f ms of the game's own (target under 5 ms), %.3f ms more syncing the disk\n",
                (seconds - syncSeconds) * 1000.0 / games, syncSeconds * 1000.0 / games);
    std::printf("virtual time per game: %.1f s\n", virtualSeconds);
    std::printf("screen against state, every throw and every scoring of 12 games: %s (%d mismatches)\n",
                wrong == 0 ? "match" : "MISMATCH", wrong);
    return wrong == 0 ? 0 : 1;
}
