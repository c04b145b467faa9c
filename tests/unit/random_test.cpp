#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "stage/random.h"
#include "stage/twister.h"

namespace {

// Every kept game replays from its seed and the count of numbers drawn, so the game's engine
// must give std::mt19937's numbers exactly, also after passing over any count of them.
TEST(Twister, GivesTheStandardEnginesNumbers) {
    struct Case {
        std::uint32_t seed;
        std::uint64_t skipped;
    };
    const Case cases[] = {
        {0, 0}, {1, 0}, {5, 1}, {5489, 623}, {0xffffffffU, 624}, {77, 625}, {12345, 100000},
    };
    for (const Case& c : cases) {
        std::mt19937 standard(c.seed);
        stage::Twister ours(c.seed);
        standard.discard(c.skipped);
        ours.discard(c.skipped);
        for (int i = 0; i < 2000; ++i) {
            ASSERT_EQ(ours(), standard())
                << "seed " << c.seed << ", skipped " << c.skipped << ", number " << i;
        }
    }
}

// The bounded draw keeps a fair limit and the remainder for the span last asked; a change of
// span between draws must give what a fresh computation gives.
TEST(Random, DrawsAsTheRemainderOfTheFairLimit) {
    stage::Random random(9);
    std::mt19937 standard(9);
    const int spans[] = {24, 24, 1, 7, 24, 1000, 0x7fffffff, 3, 24};
    for (int round = 0; round < 200; ++round) {
        for (const int span : spans) {
            const auto u = static_cast<std::uint32_t>(span);
            const std::uint32_t limit = UINT32_MAX - UINT32_MAX % u;
            std::uint32_t r = 0;
            do {
                r = static_cast<std::uint32_t>(standard());
            } while (r >= limit);
            ASSERT_EQ(random.range(-5, span - 5), static_cast<int>(r % u) - 5) << span;
        }
    }
    EXPECT_EQ(random.range(3, 3), 3);
}

}  // namespace
