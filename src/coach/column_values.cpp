// The one-column values by working back from the full column: every state is worth the expected best
// score of one turn of three throws plus the value of the state that turn leads to.
#include "coach/column_values.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <thread>

#include "coach/throw_values.h"
#include "core/checksum.h"
#include "core/score_rules.h"

namespace {

constexpr char kHeader[] = "VOR column values 2\n";

int upperSumCapped(int sum) { return std::min(sum, kBonusAt); }

}  // namespace

ColumnRules cardColumnRules() {
    ColumnRules rules;
    const DiceSets& sets = diceSets();
    for (int r = 0; r < kResults; ++r) {
        int16_t dice[5];
        valuesOf(sets.results[r], dice);
        for (int row = 1; row <= 14; ++row) rules.score[row][r] = rowScore(row, dice);
    }
    return rules;
}

ColumnTable::ColumnTable(int rows) : rows_(rows) {
    // Which capped upper sums each set of filled upper rows can show: five dice per face at most.
    for (int upper = 0; upper < 64; ++upper) {
        std::array<bool, 64> can{};
        can[0] = true;
        for (int face = 1; face <= kUpperRows; ++face) {
            if (!(upper & (1 << (face - 1)))) continue;
            std::array<bool, 64> next{};
            for (int sum = 0; sum < 64; ++sum)
                if (can[sum])
                    for (int n = 0; n <= 5; ++n) next[upperSumCapped(sum + n * face)] = true;
            can = next;
        }
        slot_[upper].fill(-1);
        int8_t n = 0;
        for (int sum = 0; sum < 64; ++sum)
            if (can[sum]) slot_[upper][sum] = upper == 63 ? 0 : n++;
        slots_[upper] = upper == 63 ? 1 : n;
    }
    base_.resize((size_t{1} << rows) + 1);
    uint32_t total = 0;
    for (int filled = 0; filled < (1 << rows); ++filled) {
        base_[filled] = total;
        total += static_cast<uint32_t>(slots_[filled & 63]);
    }
    base_[size_t{1} << rows] = total;
    values_.assign(total, 0.0f);
}

bool ColumnTable::reachable(int filled, int upperSum) const {
    return slot_[filled & 63][upperSumCapped(upperSum)] >= 0;
}

size_t ColumnTable::index(int filled, int upperSum) const {
    int s = slot_[filled & 63][upperSumCapped(upperSum)];
    return base_[filled] + static_cast<size_t>(s < 0 ? 0 : s);
}

std::string ColumnTable::bytes() const {
    std::string data;
    for (float v : values_) {
        auto hundredths = static_cast<uint16_t>(std::clamp(v * 100.0f + 0.5f, 0.0f, 65535.0f));
        data += static_cast<char>(hundredths & 0xff);
        data += static_cast<char>(hundredths >> 8);
    }
    return kHeader + sizeLine(fnv1a(data)) + data;
}

std::string ColumnTable::sizeLine(uint32_t checksum) const {
    char hex[16];
    std::snprintf(hex, sizeof hex, "%08x", checksum);
    return std::to_string(rows_) + " " + std::to_string(values_.size()) + " " + hex + "\n";
}

bool ColumnTable::readBytes(std::string_view bytes) {
    size_t header = std::strlen(kHeader);
    if (bytes.substr(0, header) != kHeader) return false;
    size_t dataAt = header + sizeLine(0).size();
    if (bytes.size() != dataAt + values_.size() * 2) return false;
    std::string_view data = bytes.substr(dataAt);
    if (bytes.substr(header, dataAt - header) != sizeLine(fnv1a(data))) return false;
    for (size_t i = 0; i < values_.size(); ++i) {
        unsigned low = static_cast<unsigned char>(data[2 * i]);
        unsigned high = static_cast<unsigned char>(data[2 * i + 1]);
        values_[i] = static_cast<float>(low | (high << 8)) / 100.0f;
    }
    return true;
}

namespace {

// The value of one state: the turn's three throws, each result scored in the best open row.
float solveState(const ColumnRules& rules, const ColumnTable& table, int filled, int upperSum) {
    const DiceSets& sets = diceSets();
    float stop[kResults], keep[kKeeps], best[kResults];
    std::fill(stop, stop + kResults, -1e9f);
    for (int row = 1; row <= rules.rows; ++row) {
        if (filled & (1 << (row - 1))) continue;
        int next = filled | (1 << (row - 1));
        if (row <= kUpperRows) {
            float after[6];
            for (int n = 0; n <= 5; ++n) {
                int sum = upperSum + n * row;
                int bonus = upperSum < kBonusAt && sum >= kBonusAt ? kUpperBonus : 0;
                after[n] = static_cast<float>(n * row + bonus) + table.value(next, sum);
            }
            for (int r = 0; r < kResults; ++r) stop[r] = std::max(stop[r], after[sets.results[r][row - 1]]);
        } else {
            float rest = table.value(next, upperSum);
            for (int r = 0; r < kResults; ++r) stop[r] = std::max(stop[r], rules.score[row][r] + rest);
        }
    }
    valueOfKeeps(sets, stop, keep);
    bestAfterThrow(sets, stop, keep, best);
    valueOfKeeps(sets, best, keep);
    bestAfterThrow(sets, stop, keep, best);
    return valueOfFirstThrow(sets, best);
}

}  // namespace

ColumnTable solveColumn(const ColumnRules& rules, int threads) {
    ColumnTable table(rules.rows);
    diceSets();  // made before the threads share it
    int full = (1 << rules.rows) - 1;
    std::vector<std::vector<int>> byFilledRows(rules.rows + 1);
    for (int filled = 0; filled < full; ++filled) byFilledRows[std::popcount(static_cast<unsigned>(filled))].push_back(filled);
    threads = std::max(1, threads);
    for (int n = rules.rows - 1; n >= 0; --n) {
        const std::vector<int>& sets = byFilledRows[n];
        auto solveShare = [&](int first) {  // the states of every threads-th set from `first`
            for (size_t i = static_cast<size_t>(first); i < sets.size(); i += static_cast<size_t>(threads))
                for (int sum = 0; sum <= kBonusAt; ++sum)
                    if (table.reachable(sets[i], sum) && ((sets[i] & 63) != 63 || sum == 0))
                        table.set(sets[i], sum, solveState(rules, table, sets[i], sum));
        };
        std::vector<std::thread> pool;
        for (int t = 1; t < threads; ++t) pool.emplace_back(solveShare, t);
        solveShare(0);
        for (std::thread& t : pool) t.join();
    }
    return table;
}
