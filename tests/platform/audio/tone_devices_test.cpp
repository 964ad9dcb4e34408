// The real-time tone devices: SDL2's audio through its file-writing driver, and the silent player.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/sdl_tone.h"
#include "platform/audio/signal_probe.h"
#include "platform/audio/silent_tone.h"
#include "platform/audio/square_synth.h"
#include "platform/audio/tone_keeper.h"
#include "platform/music_queue.h"
#include "support/scratch_directory.h"

namespace {

using Clock = std::chrono::steady_clock;

// How late a thread of this process may wake on a loaded machine (two busy cores, the suite in
// parallel): waits that end later than this are faults, not load.
constexpr double kLoadedLateness = 0.25;

// "MBL8O1EO0E", then a click of 2-step tones and a 3000 Hz tone.
const std::vector<music::Entry> kTune = {{165, 87}, {0, 12}, {82, 87}, {0, 12}, {500, 2},
                                         {600, 2},  {700, 2}, {3000, 22}, {0, 6}, {2093, 43}};

int64_t totalSteps(const std::vector<music::Entry>& entries) {
    int64_t steps = 0;
    for (const music::Entry& entry : entries) steps += entry.steps;
    return steps;
}

void queueAll(const std::vector<music::Entry>& entries) {
    for (const music::Entry& entry : entries) ASSERT_TRUE(music::queueAppend(entry));
}

// Seconds until the queue has drained, polled as a test may.
double secondsToDrain(Clock::time_point since) {
    Clock::time_point deadline = Clock::now() + std::chrono::seconds(5);
    while (music::queueCount() > 0 && Clock::now() < deadline) std::this_thread::sleep_for(std::chrono::microseconds(200));
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// The tune queued and the SDL device opened on `driver` (the disk driver writing to `file`);
// the driver setting is gone again whatever the outcome.
bool openWithTune(const char* driver, const std::string& file = "") {
    setenv("SDL_AUDIODRIVER", driver, 1);
    if (!file.empty()) setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    music::queueClear();
    queueAll(kTune);
    bool opened = audio::sdlToneOpen();
    unsetenv("SDL_AUDIODRIVER");
    return opened;
}

// The samples the disk driver has written to `file` so far.
int64_t fileSamples(const std::string& file) {
    std::error_code error;
    std::uintmax_t bytes = std::filesystem::file_size(file, error);
    return error ? 0 : static_cast<int64_t>(bytes / sizeof(float));
}

int64_t exactEnd(int64_t steps, int rate) { return steps * music::kStepCycles * rate / music::kTimerHz; }

// A driver that would rather pick its own buffer size still gets the one asked for, so the tune is
// reported heard no sooner than it has played: the dummy driver, left to choose, handed the
// callback more samples than its buffer held, and the queue drained ahead of the sound.
TEST(SdlTone, DummyDriverReportsTheTuneHeardNoSoonerThanItPlays) {
    Clock::time_point start = Clock::now();
    if (!openWithTune("dummy")) GTEST_SKIP() << "SDL's dummy audio driver is not available";
    double drained = secondsToDrain(start);
    double buffer = static_cast<double>(audio::sdlToneBufferSamples()) / audio::sdlToneRate();
    audio::sdlToneClose();
    EXPECT_EQ(music::queueCount(), 0) << "the tune was not played";
    EXPECT_GT(drained, totalSteps(kTune) * music::kStepSeconds - 2 * buffer);
}

// The samples the disk driver wrote to `file`, from the voice's first. SDL
// opens the device paused, and its audio thread writes whole buffers of silence until the voice
// starts: the tune begins on a buffer's boundary (its first sample, an edge, is zero).
std::vector<float> writtenSamples(const std::string& file, int bufferSamples) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::copy(bytes.data(), bytes.data() + samples.size() * sizeof(float), reinterpret_cast<char*>(samples.data()));
    auto sound = std::find_if(samples.begin(), samples.end(), [](float sample) { return sample != 0.0f; });
    if (sound == samples.end() || bufferSamples <= 0) return {};
    int64_t lead = (sound - samples.begin()) / bufferSamples * bufferSamples;
    EXPECT_LE(sound - samples.begin() - lead, 1);
    samples.erase(samples.begin(), samples.begin() + lead);
    return samples;
}

// The tune from the stream's first sample: each entry sounds to its last sample, the next sample
// belongs to the next entry, and silence follows the end.
void expectTuneExact(const std::vector<float>& samples, int rate) {
    ASSERT_GE(static_cast<int64_t>(samples.size()), exactEnd(totalSteps(kTune), rate));
    int64_t steps = 0;
    for (const music::Entry& entry : kTune) {
        SCOPED_TRACE(testing::Message() << entry.frequency << " Hz for " << entry.steps << " steps");
        int64_t from = exactEnd(steps, rate);
        steps += entry.steps;
        int64_t to = exactEnd(steps, rate);
        if (entry.frequency == 0) {
            EXPECT_EQ(audiotest::peak(samples, from, to), 0.0);
            continue;
        }
        // Sound to the entry's last sample, and the next sample belongs to the next entry.
        EXPECT_GT(audiotest::peak(samples, to - 20, to), 0.5 * audio::kLevel);
        if (entry.steps >= 20) {
            EXPECT_NEAR(audiotest::fundamental(samples, from, to, rate), entry.frequency, entry.frequency * 0.01);
        }
    }
    int64_t end = exactEnd(steps, rate);
    EXPECT_EQ(audiotest::peak(samples, end, static_cast<int64_t>(samples.size())), 0.0);
}

// Seconds until the device has closed by itself; a large figure when it stays open.
double secondsToClose() {
    Clock::time_point since = Clock::now(), deadline = since + std::chrono::seconds(10);
    while (audio::sdlToneRate() != 0 && Clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// The keeper opens the device for the first sound and closes it soon after the last, so that no
// audio thread wakes an idle game; the next sound opens it again and plays from its first sample.
TEST(ToneKeeper, ClosesSoonAfterTheLastSoundAndReopensForTheNext) {
    vortest::ScratchDirectory scratch;
    std::string file = scratch.file("tone_keeper.raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    music::queueClear();
    for (int sound = 0; sound < 2; ++sound) {
        SCOPED_TRACE(sound);
        Clock::time_point start = Clock::now();
        queueAll(kTune);
        audio::keeperKick();
        int rate = 0, buffer = 0;
        double closeAfter = 0;
        while (rate == 0 && !audio::keeperSilent() && Clock::now() < start + std::chrono::seconds(5)) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            rate = audio::sdlToneRate();
            buffer = audio::sdlToneBufferSamples();
            closeAfter = audio::quietCloseSeconds();
        }
        double drained = secondsToDrain(start);
        ASSERT_EQ(music::queueCount(), 0) << "the tune was not played";
        if (audio::keeperSilent()) break;
        EXPECT_GT(drained, totalSteps(kTune) * music::kStepSeconds / 2);
        EXPECT_EQ(closeAfter, audio::kRecordingCloseSeconds) << "the file-writing driver is a recording";
        EXPECT_LT(secondsToClose(), closeAfter + 2.0) << "the device stayed open";
        expectTuneExact(writtenSamples(file, buffer), rate);  // each open starts the file again
    }
    bool silent = audio::keeperSilent();
    audio::keeperStop();
    unsetenv("SDL_AUDIODRIVER");
    if (silent) GTEST_SKIP() << "SDL's disk audio driver is not available";
}

TEST(SdlTone, DiskDriverPlaysEachEntryToTheSampleAndReportsTheDrain) {
    vortest::ScratchDirectory scratch;
    std::string file = scratch.file("tone_disk.raw");
    Clock::time_point start = Clock::now();
    if (!openWithTune("disk", file)) GTEST_SKIP() << "SDL's disk audio driver is not available";
    double drained = secondsToDrain(start);
    int64_t writtenAtDrain = fileSamples(file);
    int rate = audio::sdlToneRate();
    int bufferSamples = audio::sdlToneBufferSamples();
    double buffer = static_cast<double>(bufferSamples) / rate;
    audio::sdlToneClose();
    double length = totalSteps(kTune) * music::kStepSeconds;
    std::vector<float> samples = writtenSamples(file, bufferSamples);
    int64_t heardAtDrain = writtenAtDrain - (fileSamples(file) - static_cast<int64_t>(samples.size()));
    // Heard to the end, and reported soon after it. The disk driver paces itself by sleeping a
    // buffer's time after each one and falls behind the clock by as much as the machine's load
    // makes each sleep late, so "soon" is counted in the samples it had written by then.
    EXPECT_GT(drained, length - 2 * buffer);
    EXPECT_LT(heardAtDrain, exactEnd(totalSteps(kTune), rate) + 3 * bufferSamples + kLoadedLateness * rate);
    expectTuneExact(samples, rate);
}

TEST(SilentTone, PlaysTheQueueInRealTime) {
    music::queueClear();
    audio::silentToneStart();
    double length = totalSteps(kTune) * music::kStepSeconds;
    // Twice: from a fresh player, and again after it has stood idle.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        Clock::time_point start = Clock::now();
        queueAll(kTune);
        audio::silentToneKick();
        // No entry is freed before its end in real time (a late look only makes it seem later).
        int64_t steps = 0;
        for (size_t heard = 0; heard < kTune.size(); ++heard) {
            steps += kTune[heard].steps;
            int left = static_cast<int>(kTune.size() - heard) - 1;
            Clock::time_point deadline = Clock::now() + std::chrono::seconds(5);
            while (music::queueCount() > left && Clock::now() < deadline) std::this_thread::sleep_for(std::chrono::microseconds(200));
            EXPECT_GE(std::chrono::duration<double>(Clock::now() - start).count(), steps * music::kStepSeconds) << heard;
        }
        double drained = secondsToDrain(start);
        EXPECT_GE(drained, length);
        EXPECT_LT(drained, length + kLoadedLateness);
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    audio::silentToneStop();
    EXPECT_EQ(music::queueCount(), 0);
}

}  // namespace
