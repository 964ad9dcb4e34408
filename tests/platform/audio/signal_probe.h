// Measurements on rendered samples for the audio tests: fundamental, level, spectral lines.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

namespace audiotest {

// The fundamental in Hz from the rising zero crossings (interpolated) of samples [from, to).
inline double fundamental(const std::vector<float>& s, int64_t from, int64_t to, int rate) {
    double first = -1, last = -1;
    int crossings = 0;
    for (int64_t i = from + 1; i < to; ++i) {
        if (s[i - 1] < 0 && s[i] >= 0) {
            double at = static_cast<double>(i - 1) + s[i - 1] / (s[i - 1] - s[i]);
            if (first < 0) first = at;
            last = at;
            ++crossings;
        }
    }
    if (crossings < 2) return 0;
    return (crossings - 1) * rate / (last - first);
}

// The amplitude of the sinusoid at `hz` in samples [from, to), by a single DFT bin.
inline double lineAmplitude(const std::vector<float>& s, int64_t from, int64_t to, double hz, int rate) {
    double re = 0, im = 0;
    const double pi = 3.14159265358979323846;
    for (int64_t i = from; i < to; ++i) {
        double w = 0.5 - 0.5 * std::cos(2 * pi * (i - from) / (to - from));  // Hann window
        re += w * s[i] * std::cos(2 * pi * hz * i / rate);
        im += w * s[i] * std::sin(2 * pi * hz * i / rate);
    }
    return 4 * std::sqrt(re * re + im * im) / (to - from);
}

inline double peak(const std::vector<float>& s, int64_t from, int64_t to) {
    double most = 0;
    for (int64_t i = from; i < to; ++i) most = std::fmax(most, std::fabs(s[i]));
    return most;
}

}  // namespace audiotest
