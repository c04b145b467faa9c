#include <gtest/gtest.h>

#include "table/arrival_counts.h"

namespace {

// A count looked up is the count made: for the first kinds of glide, for a kind asked again,
// and for more kinds than are kept.
TEST(ArrivalCounts, ALookedUpCountIsTheCountMadeFrameByFrame) {
    ArrivalCounts counts;
    for (int round = 0; round < 2; ++round) {
        for (int kind = 1; kind <= 40; ++kind) {
            const float step = (1.0f / 60.0f) / (0.05f * static_cast<float>(kind));
            EXPECT_EQ(counts.fromStart(step), ArrivalCounts::count(0, step)) << "kind " << kind;
        }
    }
}

TEST(ArrivalCounts, CountsFollowTheFloatSumsToOne) {
    struct Case {
        float t;
        float step;
        int frames;
    };
    const Case cases[] = {
        {0, 0.5f, 2},  {0, 0.25f, 4},   {0.9f, 0.25f, 1},
        {0, 2.0f, 1},  {1.5f, 0.1f, 1},  // already past the end: the next frame lands it
        {0, 0.1f, 10},                   // ten float tenths reach 1 (the tenth sum rounds up to it)
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ArrivalCounts::count(c.t, c.step), c.frames) << c.t << " by " << c.step;
    }
}

}  // namespace
