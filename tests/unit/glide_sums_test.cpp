#include <gtest/gtest.h>

#include "table/glide_sums.h"

namespace {

// The sums read back are the float sums made frame by frame, up to the first that reaches 1:
// for a kind asked the first time, asked again, and after many other kinds were made.
TEST(GlideSums, TheSumsReadAreTheFloatSumsMadeFrameByFrame) {
    GlideSums table;
    const GlideSums::Sums first = table.fromStart(0.1f);
    for (int round = 0; round < 2; ++round) {
        for (int kind = 1; kind <= 40; ++kind) {
            const float step = (1.0f / 60.0f) / (0.05f * static_cast<float>(kind));
            const GlideSums::Sums sums = table.fromStart(step);
            float t = 0;
            int frames = 0;
            do {
                t += step;
                ASSERT_LT(frames, sums.frames) << "kind " << kind;
                EXPECT_EQ(sums.sums[frames], t) << "kind " << kind << " frame " << frames;
                ++frames;
            } while (t < 1);
            EXPECT_EQ(sums.frames, frames) << "kind " << kind;
        }
    }
    // Ten float tenths reach 1: the tenth sum rounds up to it. What was read first still holds.
    EXPECT_EQ(first.frames, 10);
    EXPECT_GE(first.sums[9], 1.0f);
    EXPECT_LT(first.sums[8], 1.0f);
}

TEST(GlideSums, AStepOfAWholeGlideOrMoreArrivesInOneFrame) {
    GlideSums table;
    for (float step : {1.0f, 2.5f}) {
        const GlideSums::Sums sums = table.fromStart(step);
        EXPECT_EQ(sums.frames, 1) << step;
        EXPECT_EQ(sums.sums[0], step) << step;
    }
}

}  // namespace
