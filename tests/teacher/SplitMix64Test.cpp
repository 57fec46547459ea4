// The generator behind the assignments: the published output of SplitMix64, so
// that a seed handed out once keeps giving the same group of assignments.
#include <gtest/gtest.h>

#include <array>

#include "teacher/SplitMix64.h"

TEST(SplitMix64Test, GivesThePublishedSequenceForSeedZero)
{
    TSplitMix64 random(0);
    EXPECT_EQ(random.Next(), 0xE220A8397B1DCDAFULL);
    EXPECT_EQ(random.Next(), 0x6E789E6AA1B965F4ULL);
    EXPECT_EQ(random.Next(), 0x06C45D188009454FULL);
}

TEST(SplitMix64Test, BelowStaysInRangeAndReachesEveryNumber)
{
    TSplitMix64 random(2026);
    std::array<int, 7> seen{};
    for (int i = 0; i < 700; ++i) {
        const uint64_t draw = random.Below(seen.size());
        ASSERT_LT(draw, seen.size());
        ++seen[draw];
    }
    for (const int count : seen)
        EXPECT_GT(count, 0);
    EXPECT_EQ(random.Below(1), 0U);
}
