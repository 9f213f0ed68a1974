// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <array>

#include "game/board/Random.h"

using board::SeededRandom;

// The reference implementation's demo (pcg32_srandom_r(&rng, 42, 54)) prints
// these first six outputs; a slip in the multiplier, the rotation or the
// seeding changes them all.
TEST(RandomTest, MatchesThePcg32Reference) {
    SeededRandom r(42, 54);
    const std::array<uint32_t, 6> expected = {0xa15c02b7, 0x7b47f409, 0xba1d3330, 0x83d2f293, 0xbfa4784b, 0xcbed606e};
    for (const uint32_t e : expected) EXPECT_EQ(r.Next(), e);
}

// A recorded attempt keeps only the state: a generator resumed from it draws
// the same as the one it was taken from.
TEST(RandomTest, ResumedFromItsStateDrawsTheSame) {
    SeededRandom played(7);
    for (int i = 0; i < 5; ++i) played.Uniform(9);
    SeededRandom resumed = SeededRandom::Resume(played.State());
    for (int i = 0; i < 100; ++i) ASSERT_EQ(resumed.Uniform(9), played.Uniform(9)) << "draw " << i;
}

// The wanderers' draws: every entry comes up, none outside the range, and
// about equally often.
TEST(RandomTest, BoundedDrawsCoverTheirRangeEvenly) {
    SeededRandom r(1);
    for (const int n : {1, 2, 5, 9}) {
        std::array<int, 9> counts{};
        const int draws = 9000;
        for (int i = 0; i < draws; ++i) {
            const int v = r.Uniform(n);
            ASSERT_GE(v, 0);
            ASSERT_LT(v, n);
            ++counts[size_t(v)];
        }
        for (int v = 0; v < n; ++v) EXPECT_NEAR(counts[size_t(v)], draws / n, draws / n / 5) << n << ": " << v;
    }
}
