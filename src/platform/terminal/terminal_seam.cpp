// The terminal backend (to be built): for now it finds no mouse, so the game ends at setup.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>
#include <thread>

#include "platform/platform.h"

namespace platform {
namespace {
std::mt19937_64 generator;
}

void displayOpen() {}
int pointerDetect() { return 0; }
void pointerSetVisible(bool) {}
PointerState pointerRead() { return {}; }
ReleaseReport pointerReadReleases(int) { return {}; }
void pointerWarp(int, int) {}
std::string keyPoll() { return ""; }
void waitForInput(int timeoutMs) { std::this_thread::sleep_for(std::chrono::milliseconds(timeoutMs)); }
void wake() {}
double secondsSinceMidnight() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
}
double monotonicSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
Date today() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}
void randomSeed(double seed) { generator.seed(static_cast<unsigned long long>(seed * 1000.0)); }
double randomUniform() { return std::uniform_real_distribution<double>(0.0, 1.0)(generator); }
void endProcess(int status, const std::string& lastLine) {
    if (!lastLine.empty()) std::printf("%s\n", lastLine.c_str());
    std::exit(status);
}
}  // namespace platform
