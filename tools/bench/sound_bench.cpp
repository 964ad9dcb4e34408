// Sound benchmark: the game's longest tunes through the real tone device for a while, with how
// far each entry starts from its schedule, how late the foreground waits end, and the CPU used.
#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "platform/audio/sdl_tone.h"
#include "platform/audio/tone_keeper.h"
#include "platform/platform.h"
#include "platform/music_queue.h"
#include "screen/sound.h"

namespace {

using Clock = std::chrono::steady_clock;

std::mutex waitLock;
std::condition_variable waitWake;
bool woken = false;

struct Start {
    int64_t position;
    int steps;
    Clock::time_point rendered;  // when the callback that rendered it ran
};
std::mutex startLock;
std::vector<Start> starts;

void observe(int64_t position, const music::Entry& entry) {
    std::lock_guard<std::mutex> hold(startLock);
    starts.push_back({position, entry.steps, Clock::now()});
}

std::size_t startCount() {
    std::lock_guard<std::mutex> hold(startLock);
    return starts.size();
}

const char* const kTunes[] = {
    "MFL16O0AO1AO1C+O2C+O1DO2DO1EO2EO1F+O2F+O1G+O2G+O1AO2A",
    "MBL16O0GBO1DEO0AO1C+EF+O0BO1D+F+G+L2B",
    "MF",
    "MFL16O0GBO1DE",
    "MFL16O0AO1C+EF+",
    "MFL16O0BO1D+F+G+L2B",
    "MBL16O1AG+F+EDC+O0BL4A",
    "MF",
};

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }
double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

struct Figures {
    double streamError = 0;  // seconds, of the sample positions
    double clockError = 0;   // seconds, of the callback clock: the driver's own pacing
    int entries = 0;
};

// Within each run of entries played back to back, each start against the run's first.
Figures scheduleErrors(int rate, int buffer) {
    Figures f;
    std::lock_guard<std::mutex> hold(startLock);
    std::size_t runStart = 0;
    int64_t cycles = 0;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const Start& s = starts[i];
        double expected = starts[runStart].position + static_cast<double>(cycles) * rate / music::kTimerHz;
        if (i > runStart && s.position > expected + buffer) {  // the queue ran dry: a new run
            runStart = i;
            cycles = 0;
            expected = s.position;
        }
        f.streamError = std::max(f.streamError, std::abs(s.position - expected) / rate);
        // Heard at the callback's time plus the sample's place in its buffer.
        auto heard = [&](const Start& e) { return seconds(e.rendered.time_since_epoch()) + (e.position % buffer) / double(rate); };
        double clockExpected = heard(starts[runStart]) + static_cast<double>(cycles) / music::kTimerHz;
        f.clockError = std::max(f.clockError, std::abs(heard(s) - clockExpected));
        cycles += static_cast<int64_t>(s.steps) * music::kStepCycles;
        ++f.entries;
    }
    return f;
}

}  // namespace

namespace platform {
void displayWholeMultiples(bool) {}
void displayOpen() {}
void waitForInput(int timeoutMs) {
    std::unique_lock<std::mutex> hold(waitLock);
    waitWake.wait_for(hold, std::chrono::milliseconds(timeoutMs), [] { return woken; });
    woken = false;
}
void wake() {
    std::lock_guard<std::mutex> hold(waitLock);
    woken = true;
    waitWake.notify_one();
}
}  // namespace platform

int main(int argc, char** argv) {
    double runSeconds = argc > 1 ? std::atof(argv[1]) : 10.0;
    starts.reserve(100000);
    audio::sdlToneObserve(observe);
    platform::toneDeviceOpen();
    audio::sdlToneOpen();  // here, so that its figures are known; the keeper finds it open
    int rate = audio::sdlToneRate();
    if (rate == 0) {
        std::printf("no SDL audio device (set SDL_AUDIODRIVER=disk): nothing to measure\n");
        return 1;
    }
    int buffer = audio::sdlToneBufferSamples();
    std::printf("driver %s, %d Hz, buffers of %d samples\n", SDL_GetCurrentAudioDriver(), rate, buffer);
    Clock::time_point begin = Clock::now();
    double cpuBegin = cpuSeconds();
    double worstLate = 0;
    int tunes = 0;
    while (seconds(Clock::now() - begin) < runSeconds) {
        for (const char* tune : kTunes) {
            if (seconds(Clock::now() - begin) >= runSeconds) tune = "MF";
            std::size_t before = startCount();
            playMusic(tune);
            if (tune[1] != 'F' || startCount() == before) continue;
            // The last entry heard: its start as heard plus its length; the wait ended after it.
            Clock::time_point returned = Clock::now();
            std::lock_guard<std::mutex> hold(startLock);
            const Start& last = starts.back();
            double heardEnd = seconds(last.rendered.time_since_epoch()) + (last.position % buffer) / double(rate) +
                              static_cast<double>(buffer) / rate + last.steps * music::kStepSeconds;
            worstLate = std::max(worstLate, seconds(returned.time_since_epoch()) - heardEnd);
            ++tunes;
        }
    }
    double wall = seconds(Clock::now() - begin);
    double cpu = cpuSeconds() - cpuBegin;
    Figures f = scheduleErrors(rate, buffer);
    std::printf("%.1f s, %d entries, %d foreground waits\n", wall, f.entries, tunes);
    std::printf("entry start vs schedule: %.3f ms max in the stream heard\n", f.streamError * 1000);
    std::printf("  (the driver's callbacks drift %.3f ms from the wall clock over a run)\n", f.clockError * 1000);
    std::printf("foreground wait ended at most %.2f ms after the last note was heard (estimated)\n",
                worstLate * 1000);
    std::printf("CPU: %.3f %% of one core (the whole process)\n", 100 * cpu / wall);
    audio::keeperStop();
    return 0;
}
