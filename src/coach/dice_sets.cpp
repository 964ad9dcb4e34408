// The multisets of five dice, the keeps and the chances of every throw, made by counting.
#include "coach/dice_sets.h"

#include <cmath>

namespace {

constexpr int kKeySpace = 46656;  // 6^6: a base-6 digit per face

double factorial(int n) { return n <= 1 ? 1.0 : n * factorial(n - 1); }

// Chance that `n` thrown dice show exactly `counts`.
double chanceOf(const FaceCounts& counts, int n) {
    double ways = factorial(n);
    for (int8_t c : counts) ways /= factorial(c);
    return ways / std::pow(6.0, n);
}

// Every multiset of `total` dice or fewer (exactly `total` when `exact`), in a fixed order.
std::vector<FaceCounts> multisets(int total, bool exact) {
    std::vector<FaceCounts> all;
    FaceCounts c{};
    for (c[0] = 0; c[0] <= total; ++c[0])
        for (c[1] = 0; c[0] + c[1] <= total; ++c[1])
            for (c[2] = 0; c[0] + c[1] + c[2] <= total; ++c[2])
                for (c[3] = 0; c[0] + c[1] + c[2] + c[3] <= total; ++c[3])
                    for (c[4] = 0; c[0] + c[1] + c[2] + c[3] + c[4] <= total; ++c[4]) {
                        int used = c[0] + c[1] + c[2] + c[3] + c[4];
                        for (c[5] = exact ? static_cast<int8_t>(total - used) : 0; used + c[5] <= total; ++c[5]) {
                            all.push_back(c);
                            if (exact) break;
                        }
                    }
    return all;
}

int sizeOf(const FaceCounts& c) { return c[0] + c[1] + c[2] + c[3] + c[4] + c[5]; }

FaceCounts plus(const FaceCounts& a, const FaceCounts& b) {
    FaceCounts sum;
    for (int f = 0; f < 6; ++f) sum[f] = static_cast<int8_t>(a[f] + b[f]);
    return sum;
}

bool inside(const FaceCounts& part, const FaceCounts& whole) {
    for (int f = 0; f < 6; ++f)
        if (part[f] > whole[f]) return false;
    return true;
}

DiceSets makeDiceSets() {
    DiceSets s;
    s.resultOfKey.assign(kKeySpace, -1);
    s.keepOfKey.assign(kKeySpace, -1);
    std::vector<FaceCounts> results = multisets(5, true);
    for (int r = 0; r < kResults; ++r) {
        s.results[r] = results[r];
        s.firstChance[r] = static_cast<float>(chanceOf(results[r], 5));
        s.resultOfKey[countsKey(results[r])] = static_cast<int16_t>(r);
    }
    std::vector<FaceCounts> keeps = multisets(5, false);
    for (int k = 0; k < kKeeps; ++k) {
        s.keeps[k] = keeps[k];
        s.keepSize[k] = static_cast<int8_t>(sizeOf(keeps[k]));
        s.keepOfKey[countsKey(keeps[k])] = static_cast<int16_t>(k);
    }
    for (int k = 0; k < kKeeps; ++k) {
        s.outcomeStart[k] = static_cast<int16_t>(s.outcomes.size());
        int thrown = 5 - s.keepSize[k];
        for (const FaceCounts& o : multisets(thrown, true))
            s.outcomes.push_back({s.resultOfKey[countsKey(plus(keeps[k], o))],
                                  static_cast<float>(chanceOf(o, thrown))});
    }
    s.outcomeStart[kKeeps] = static_cast<int16_t>(s.outcomes.size());
    for (int r = 0; r < kResults; ++r) {
        s.subKeepStart[r] = static_cast<int16_t>(s.subKeeps.size());
        for (int k = 0; k < kKeeps; ++k)
            if (s.keepSize[k] < 5 && inside(keeps[k], results[r])) s.subKeeps.push_back(static_cast<int16_t>(k));
    }
    s.subKeepStart[kResults] = static_cast<int16_t>(s.subKeeps.size());
    return s;
}

}  // namespace

const DiceSets& diceSets() {
    static const DiceSets sets = makeDiceSets();
    return sets;
}

int countsKey(const FaceCounts& counts) {
    int key = 0;
    for (int f = 5; f >= 0; --f) key = key * 6 + counts[f];
    return key;
}

FaceCounts countsOf(const int16_t (&dice)[5]) {
    FaceCounts counts{};
    for (int16_t d : dice)
        if (d >= 1 && d <= 6) ++counts[d - 1];
    return counts;
}

void valuesOf(const FaceCounts& counts, int16_t (&dice)[5]) {
    int i = 0;
    for (int f = 0; f < 6; ++f)
        for (int n = 0; n < counts[f] && i < 5; ++n) dice[i++] = static_cast<int16_t>(f + 1);
}
