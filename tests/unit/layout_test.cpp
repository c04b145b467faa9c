#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "table/parking.h"
#include "table_fixture.h"

namespace {

struct SpotCase {
    int width;
    int height;
    std::array<float, 4> xs;
    float y;
};

class LayoutTest : public TableTest {
  protected:
    void SetUp() override {}
};

TEST_F(LayoutTest, TrickSpotsUseTruncatedScreenArithmetic) {
    const SpotCase cases[] = {
        {1280, 800, {464, 584, 696, 816}, 400},
        {1920, 1080, {696, 876, 1044, 1224}, 540},
        // An odd width: the centre is the truncated half, 640; (1281 * -110) / 800 is -176.
        {1281, 801, {464, 584, 696, 816}, 400},
    };
    for (const auto& c : cases) {
        open(c.width, c.height);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(table().stackPos[i], (stage::Vec2{c.xs[i], c.y}))
                << c.width << "x" << c.height << " seat " << i + 1;
        }
    }
}

TEST_F(LayoutTest, StartReadsTheDesignAndParksThePlaceholders) {
    openWithOffer();
    GameManager& t = table();
    EXPECT_EQ(t.scrW, 1280);
    EXPECT_EQ(t.scrH, 800);
    for (const char* tag : {"w1", "w2", "w3", "w4", "diamond", "PE", "msgPanel"}) {
        EXPECT_EQ(at(tag), kParked) << tag;
    }
    EXPECT_EQ(at("darkPanel"), kDarkParked);
    for (const auto& spot : t.waitPos) {
        EXPECT_GT(spot.x, 0);
        EXPECT_GT(spot.y, 0);
    }
    EXPECT_GT(t.trumpPos.x, 0);
    EXPECT_EQ(at("wait"), t.waitPos[1]);
    for (stage::StageObject* badge : {t.m1, t.m2, t.d1, t.d2}) {
        ASSERT_NE(badge, nullptr);
        EXPECT_FALSE(badge->active);
    }
    // The advertisement offer opens at the centre once per visit.
    EXPECT_TRUE(t.optShown);
    EXPECT_EQ(t.adCtr, 0);
    EXPECT_EQ(at("adPanel"), (stage::Vec2{640, 400}));
}

TEST_F(LayoutTest, UserSlotsStandInAnEvenRowAndGapIsPositive) {
    for (auto [w, h] : {std::pair{1280, 800}, {320, 240}, {3840, 2160}, {720, 1280}}) {
        open(w, h);
        const GameManager& t = table();
        EXPECT_GT(t.gap, 0) << w << "x" << h;
        for (std::size_t i = 1; i < 5; ++i) {
            EXPECT_NEAR(t.fixPositions[i].x - t.fixPositions[i - 1].x, t.gap, 0.01f);
            EXPECT_EQ(t.fixPositions[i].y, t.fixPositions[0].y);
        }
    }
}

TEST_F(LayoutTest, CardsStayOnScreenAndClearOfTheTrickRow) {
    for (auto [w, h] : {std::pair{1280, 800}, {320, 240}, {3840, 2160}, {2560, 800}, {720, 1280}}) {
        open(w, h);
        const GameManager& t = table();
        const stage::Vec2 size = t.cards[0].object().size;
        for (std::size_t i = 0; i < 24; ++i) {
            const stage::Vec2 p = t.fixPositions[i];
            EXPECT_GE(p.x - size.x / 2, 0) << w << "x" << h << " card " << i;
            EXPECT_LE(p.x + size.x / 2, static_cast<float>(w)) << w << "x" << h << " card " << i;
            EXPECT_GE(p.y - size.y / 2, 0) << w << "x" << h << " card " << i;
            EXPECT_LE(p.y + size.y / 2, static_cast<float>(h)) << w << "x" << h << " card " << i;
        }
        // The undealt pile and the turned-up card lie clear of the trick row.
        const float trickTop = t.stackPos[0].y + size.y / 2;
        for (std::size_t i = 20; i < 24; ++i) {
            EXPECT_GE(t.fixPositions[i].y - size.y / 2, trickTop) << w << "x" << h;
        }
    }
}

TEST_F(LayoutTest, EveryVisitBuildsANewRecordAndOffersTheAdAgain) {
    openWithOffer();
    tap("adPanel");  // a tap on the panel itself does not close it
    EXPECT_EQ(at("adPanel"), (stage::Vec2{640, 400}));
    openWithOffer();
    EXPECT_EQ(at("adPanel"), (stage::Vec2{640, 400}));
}

}  // namespace
