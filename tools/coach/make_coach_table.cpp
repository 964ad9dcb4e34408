// Build step: solves the one-column values of the card and writes them to the coach's table file.
// Usage: make_coach_table OUTPUT
#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

#include "coach/column_values.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_coach_table OUTPUT\n");
        return 2;
    }
    auto start = std::chrono::steady_clock::now();
    unsigned threads = std::thread::hardware_concurrency();
    // hardware_concurrency may return 0 when the count is unknown, so the number of threads is
    // held between 1 and 4: 0 gives 1, and 16 gives 4.
    ColumnTable table = solveColumn(cardColumnRules(), static_cast<int>(threads < 1 ? 1 : threads > 4 ? 4 : threads));
    std::string bytes = table.bytes();
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open or write leaves the stream in a failed state, so this one check covers both.
    // The flush pushes buffered bytes out first, while an error can still change the exit code.
    if (!out.flush()) {
        std::fprintf(stderr, "make_coach_table: cannot write %s\n", argv[1]);
        return 1;
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("make_coach_table: %zu values, %zu bytes, %.3f points from an empty column, %.1f s\n",
                table.size(), bytes.size(), static_cast<double>(table.value(0, 0)), seconds);
    return 0;
}
