// The clock, calendar and random source of the terminal and window programs: one for both.
#include <ctime>

#include "platform/platform.h"
#include "platform/host/random_source.h"

namespace platform {
namespace {
host::RandomSource randomSource;
}  // namespace

double secondsSinceMidnight() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + static_cast<double>(now.tv_nsec) / 1e9;
}

double monotonicSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

Date today() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

void randomSeed(double seed) { host::seedRandom(randomSource, seed); }
double randomUniform() { return host::nextUniform(randomSource); }

}  // namespace platform
