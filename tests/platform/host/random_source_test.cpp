// The random source of every program: seeded by every bit of the seed, uniform in [0, 1).
#include <gtest/gtest.h>

#include "platform/host/random_source.h"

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

}  // namespace
