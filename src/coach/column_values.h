// The exact value of one column played alone: the expected points still to come from every state of it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "coach/dice_sets.h"
#include "core/card_totals.h"

// The rows of a column and what each result scores in them: rows 1..6 are the upper section.
struct ColumnRules {
    int rows = 14;
    std::array<std::array<int16_t, kResults>, 15> score{};  // [row 1..rows][result]
};

// This game's fourteen rows, from the scoring rules of the card.
ColumnRules cardColumnRules();

// A state of a column: the set of filled rows (bit row - 1) and the upper sum so far.
// The table keeps only the states a game can reach, with the upper sum capped at 63.
class ColumnTable {
public:
    explicit ColumnTable(int rows = 14);
    int rows() const { return rows_; }
    size_t size() const { return values_.size(); }
    // The expected points still to come (the upper bonus included) with the best play.
    float value(int filled, int upperSum) const { return values_[index(filled, upperSum)]; }
    void set(int filled, int upperSum, float value) { values_[index(filled, upperSum)] = value; }
    // Whether a game can reach this upper sum with these filled rows (the upper sum capped at 63).
    bool reachable(int filled, int upperSum) const;

    // The table as a file: a header line, a line of the rows, the count of values and their
    // checksum, then each value in hundredths, two bytes little-endian.
    std::string bytes() const;
    // False, with the table unchanged, unless the bytes are a whole table of these rows whose checksum holds.
    bool readBytes(std::string_view bytes);

private:
    std::string sizeLine(uint32_t checksum) const;
    size_t index(int filled, int upperSum) const;
    int rows_;
    std::array<std::array<int8_t, 64>, 64> slot_{};  // [filled upper rows][upper sum]: -1 unreachable
    std::array<int8_t, 64> slots_{};                 // reachable upper sums of each set of upper rows
    std::vector<uint32_t> base_;                     // [filled]: the first value of that set of rows
    std::vector<float> values_;
};

// Solves the column backwards from the full card, on `threads` threads.
ColumnTable solveColumn(const ColumnRules& rules, int threads);
