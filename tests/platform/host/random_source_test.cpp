// The random source of every program: seeded by every bit of the seed, uniform in [0, 1), and the
// scripted platform's after its chosen values.
#include <gtest/gtest.h>

#include "platform/host/random_source.h"
#include "platform/platform.h"
#include "platform/scripted/scripted.h"

namespace {

TEST(RandomSource, UniformInTheHalfOpenRangeAndSeededByEveryBit) {
    host::RandomSource first, second, third;
    host::seedRandom(first, 45296.123456);
    host::seedRandom(second, 45296.123456);
    host::seedRandom(third, 45296.123457);
    double sum = 0;
    bool differs = false;
    for (int i = 0; i < 10000; ++i) {
        double value = host::nextUniform(first);
        ASSERT_GE(value, 0.0);
        ASSERT_LT(value, 1.0);
        EXPECT_EQ(value, host::nextUniform(second));
        differs = differs || value != host::nextUniform(third);
        sum += value;
    }
    EXPECT_TRUE(differs);
    EXPECT_NEAR(sum / 10000, 0.5, 0.02);
}

// Tests choose their dice; once the chosen values run out, the scripted platform draws what the
// programs would draw from the same seed.
TEST(RandomSource, TheScriptedPlatformGoesOnFromTheProgramsSource) {
    scripted::reset();
    scripted::queueRandom(0.25);
    platform::randomSeed(45296.5);
    host::RandomSource programs;
    host::seedRandom(programs, 45296.5);
    EXPECT_EQ(platform::randomUniform(), 0.25);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(platform::randomUniform(), host::nextUniform(programs)) << i;
}

}  // namespace
