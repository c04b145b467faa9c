#include <gtest/gtest.h>

#include <utility>

#include "table/parking.h"
#include "table_fixture.h"

namespace {

class LayoutTest : public TableTest {
  protected:
    void SetUp() override {}
};

// In both orientations the trick is a cross about the centre: each seat's card lies toward that
// seat, the user's nearest the user, and no two cards on one another.
TEST_F(LayoutTest, TheTrickIsACrossWithEachCardTowardItsSeat) {
    const std::pair<int, int> sizes[] = {{1280, 800}, {1920, 1080}, {1281, 801}, {390, 844}};
    for (const auto& [w, h] : sizes) {
        SCOPED_TRACE(::testing::Message() << w << "x" << h);
        open(w, h);
        const auto& spot = table().stackPos;
        const stage::Vec2 size = table().card(0).object().size;
        const float cx = static_cast<float>(w) / 2;
        EXPECT_EQ(spot[0].x, cx);
        EXPECT_EQ(spot[2].x, cx);
        EXPECT_LT(spot[0].y, spot[1].y);  // the user's below the middle
        EXPECT_GT(spot[2].y, spot[1].y);  // the partner's above
        EXPECT_EQ(spot[1].y, spot[3].y);
        EXPECT_LT(spot[1].x, cx);  // Left's to the left, Right's to the right
        EXPECT_GT(spot[3].x, cx);
        EXPECT_FLOAT_EQ(cx - spot[1].x, spot[3].x - cx);
        // The user's and the partner's cards never lie on one another.
        EXPECT_GE(spot[2].y - spot[0].y, 0.6f * size.y);
        EXPECT_GE(spot[3].x - spot[1].x, size.x);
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
