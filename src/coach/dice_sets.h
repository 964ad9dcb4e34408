// The throws of five dice as multisets: the 252 results, the 462 keeps, and how a keep becomes a result.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

constexpr int kResults = 252;  // multisets of five dice
constexpr int kKeeps = 462;    // multisets of zero to five dice

// How many dice show each face 1..6 (index 0 is face 1).
using FaceCounts = std::array<int8_t, 6>;

struct Outcome {
    int16_t result;  // the five dice once the others are thrown
    float chance;
};

struct DiceSets {
    std::array<FaceCounts, kResults> results;
    std::array<float, kResults> firstChance;    // chance of each result when all five are thrown
    std::array<FaceCounts, kKeeps> keeps;
    std::array<int8_t, kKeeps> keepSize;
    std::vector<Outcome> outcomes;              // of every keep in turn, from outcomeStart[k]
    std::array<int16_t, kKeeps + 1> outcomeStart;
    std::vector<int16_t> subKeeps;              // keeps of fewer than five dice inside each result, from subKeepStart[r]
    std::array<int16_t, kResults + 1> subKeepStart;
        std::vector<int16_t> resultOfKey;           // by countsKey, -1 when not five dice
    std::vector<int16_t> keepOfKey;             // by countsKey
};

// Made once on first use, then shared (read-only).
const DiceSets& diceSets();

int countsKey(const FaceCounts& counts);
FaceCounts countsOf(const int16_t (&dice)[5]);
// The five values of a result in ascending order.
void valuesOf(const FaceCounts& counts, int16_t (&dice)[5]);
