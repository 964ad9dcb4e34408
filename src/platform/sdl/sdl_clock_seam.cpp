// The SDL program's clock, calendar and random source: local time, a monotonic clock, one PRNG.
#include <chrono>
#include <ctime>
#include <random>

#include "platform/platform.h"

namespace platform {
namespace {

// Starts from the library's fixed default seed, so draws made before randomSeed repeat from run to
// run.
std::mt19937_64 generator;

// One clock reading gives both the calendar fields and the fraction, so they cannot straddle a
// second; `fraction` may be null.
std::tm localNow(double* fraction) {
    auto now = std::chrono::system_clock::now();
    std::time_t whole = std::chrono::system_clock::to_time_t(now);
    if (fraction) {
        auto since = now - std::chrono::system_clock::from_time_t(whole);
        *fraction = std::chrono::duration<double>(since).count();
    }
    std::tm local{};
    localtime_r(&whole, &local);
    return local;
}

}  // namespace

// Wall-clock time, not time elapsed: 13:30:15.25 gives 48615.25, and a clock change makes it jump.
double secondsSinceMidnight() {
    double fraction = 0;
    std::tm local = localNow(&fraction);
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

double monotonicSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

Date today() {
    std::tm local = localNow(nullptr);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

// Thousandths count and the rest is cut off: 1.2345 seeds with 1234.
void randomSeed(double seed) { generator.seed(static_cast<unsigned long long>(seed * 1000.0)); }

double randomUniform() { return std::uniform_real_distribution<double>(0.0, 1.0)(generator); }

}  // namespace platform
