// The two modes and the queue on the scripted tone device's virtual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/buttons.h"
#include "platform/music_queue.h"
#include "platform/scripted/scripted.h"
#include "screen/sound.h"
#include "screen/text_screen.h"

namespace {

constexpr double kStep = music::kStepSeconds;

class Sound : public testing::Test {
protected:
    void SetUp() override {
        scripted::reset();
        resetSound();
    }
    void TearDown() override { resetSound(); }
    // Lets the queue play out: an empty string that sets foreground waits for the drain.
    static void drain() { playMusic("MF"); }
};

// Each recorded entry starts where the one before ended, from `start` on.
void expectBackToBack(std::size_t from, double start) {
    const auto& tones = scripted::tones();
    double at = start;
    for (std::size_t i = from; i < tones.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "entry " << i);
        EXPECT_NEAR(tones[i].start, at, 1e-9);
        at += tones[i].steps * kStep;
    }
}

TEST_F(Sound, ForegroundTuneReturnsWhenItsLastNoteHasEnded) {
    playMusic("MFL16O0GBO1DE");
    // Four notes of 43 + 6 steps, the last one's silent part included.
    EXPECT_NEAR(scripted::now(), 196 * kStep, 1e-9);
    EXPECT_NEAR(scripted::now(), 0.5, 0.01);
    EXPECT_EQ(music::queueCount(), 0);
    ASSERT_EQ(scripted::tones().size(), 8u);
    EXPECT_EQ(scripted::tones()[6].frequency, 165);
    expectBackToBack(0, 0);
}

TEST_F(Sound, BackgroundTuneReturnsAtOnceAndPlaysOn) {
    playMusic("MBL8O1EO0E");
    EXPECT_EQ(scripted::now(), 0);
    EXPECT_EQ(music::queueCount(), 4);
    drain();
    EXPECT_NEAR(scripted::now(), 198 * kStep, 1e-9);
    ASSERT_EQ(scripted::tones().size(), 4u);
    EXPECT_EQ(scripted::tones()[0].frequency, 165);
    EXPECT_EQ(scripted::tones()[2].frequency, 82);
    expectBackToBack(0, 0);
}

TEST_F(Sound, ToneEffectReturnTimeFollowsTheModeLeftBehind) {
    struct Case {
        const char* before;   // the string that sets the mode
        std::size_t entries;  // that it queues
        double effectStarts;  // when the first tone of the click starts
        double returns;       // when toneEffect(1) returns, after its string has been queued
    };
    const double buzz = 265 * kStep;  // "L3O0E": 232 + 33 steps
    const Case kCases[] = {
        // Each tone waits for the one before: the call returns as the last (1000 Hz) starts.
        {"MFL3O0E", 2, buzz, buzz + 10 * kStep},
        // Queued behind the tune at once; it sounds when the tune is over.
        {"MBL3O0E", 2, buzz, 0},
        // A fresh run is in foreground mode.
        {"", 0, 0, 10 * kStep},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.before);
        scripted::reset();
        resetSound();
        playMusic(c.before);
        std::size_t first = c.entries;
        toneEffect(1);
        EXPECT_NEAR(scripted::now(), c.returns, 1e-9);
        drain();
        ASSERT_EQ(scripted::tones().size(), first + 6);
        for (std::size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(scripted::tones()[first + i].frequency, 500 + 100 * static_cast<int>(i));
            EXPECT_EQ(scripted::tones()[first + i].steps, 2);
        }
        expectBackToBack(first, c.effectStarts);
    }
}

TEST_F(Sound, ForegroundToneReturnsWhileItSounds) {
    playTone(3000, 1);
    EXPECT_EQ(scripted::now(), 0);
    EXPECT_EQ(music::queueCount(), 1);
    // The next tone first waits for this one to end.
    playTone(200, 0.1);
    EXPECT_NEAR(scripted::now(), 22 * kStep, 1e-9);
    EXPECT_EQ(music::queueCount(), 1);
    // A tone too short to last one step is not queued at all.
    drain();
    std::size_t before = scripted::tones().size();
    playTone(500, 0.01);
    EXPECT_EQ(music::queueCount(), 0);
    EXPECT_EQ(scripted::tones().size(), before);
}

TEST_F(Sound, BuzzQueuesTwentyOneTones) {
    playMusic("MB");
    toneEffect(4);
    EXPECT_EQ(scripted::now(), 0);
    EXPECT_EQ(music::queueCount(), 21);
    drain();
    ASSERT_EQ(scripted::tones().size(), 21u);
    EXPECT_EQ(scripted::tones().front().frequency, 200);
    EXPECT_EQ(scripted::tones().back().frequency, 300);
    EXPECT_NEAR(scripted::now(), 42 * kStep, 1e-9);
}

TEST_F(Sound, FullQueueMakesTheCallerWaitForAFreeEntry) {
    // 25 notes of 12 steps (10 of tone, 1 silent): 50 entries, 12 more than the queue holds.
    std::string music = "MBL64O2";
    for (int i = 0; i < 25; ++i) music += "C";
    playMusic(music);
    // The last entry got in when the twelfth had ended: six notes of 11 steps.
    EXPECT_NEAR(scripted::now(), 66 * kStep, 1e-9);
    EXPECT_EQ(music::queueCount(), music::kQueueCapacity);
    drain();
    EXPECT_EQ(scripted::tones().size(), 50u);
    expectBackToBack(0, 0);
}

TEST_F(Sound, SwitchReadsOnFromTheLabelsAttribute) {
    struct Case {
        int foreground, background;
        bool on;
    };
    // 26 is bright green on blue, 109 light magenta on brown, 23 grey on blue.
    const Case kCases[] = {{10, 1, true}, {13, 6, true}, {7, 1, false}, {10, 2, false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.foreground << " on " << c.background);
        setColors(c.foreground, c.background);
        moveCursor(13, 61);
        printText("\x0e");
        EXPECT_EQ(soundIsOn(), c.on);
    }
}

}  // namespace
