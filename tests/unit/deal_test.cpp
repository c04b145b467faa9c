#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "stage/headless/headless_platform.h"
#include "table/seats.h"
#include "table_fixture.h"

namespace {

struct DealCase {
    int dealer;
    int turner;
    std::vector<int> userList;  // seat 1's hand list after the deal
    const char* pileMarker;     // where the deck starts
};

class DealTest : public TableTest {};

TEST_F(DealTest, DealsInTurnOrderFromTheSeatAfterTheDealer) {
    const DealCase cases[] = {
        {1, 2, {3, 7, 11, 15, 19, 23}, "me"},
        {2, 3, {2, 6, 10, 14, 18, 22}, "p1"},
        {3, 4, {1, 5, 9, 13, 17, 21}, "p2"},
        {4, 1, {0, 4, 8, 12, 16, 20}, "p3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "dealer " << c.dealer);
        open();
        dealerIs(c.dealer);
        const stage::Vec2 pile = at(c.pileMarker);
        frames(1);  // the first tick starts the deal
        EXPECT_TRUE(table().init);
        // The whole deck waits on the dealer's marker until its card's turn comes.
        EXPECT_EQ(table().card(23).object().position(), pile);
        deal();

        GameManager& t = table();
        EXPECT_EQ(t.turner, c.turner);
        EXPECT_EQ(entries(t.myCardsList), c.userList);
        // Every list holds its five cards, then one undealt card; the dealer's ends with 23.
        for (int seat = 1; seat <= 4; ++seat) {
            const rules::HandList& list = t.seatState(seat).cardsList;
            ASSERT_EQ(list.size(), 6u);
            for (std::size_t slot = 0; slot < 5; ++slot) {
                EXPECT_EQ(dealSeat(c.turner, list[slot]), seat);
                // The card lands on its seat's slot, nudged right by the deal's small offset.
                const int k = list[slot];
                const stage::Vec2 design =
                    t.fixPositions[static_cast<std::size_t>(seatFields(seat).firstSlot) + slot];
                const float offset = static_cast<float>((k * ((10 * 1280) / 800)) / 100);
                EXPECT_EQ(t.card(k).object().position(), (design + stage::Vec2{offset, 0}));
            }
        }
        EXPECT_EQ(t.seatState(c.dealer).cardsList[5], 23);

        // Only the user's five and the turned card show their faces: the undealt pile lies
        // face down whoever deals, even where its deal-order seat is the user's.
        for (int k = 0; k < 24; ++k) {
            const bool faceUp = (k < 20 && dealSeat(c.turner, k) == 1) || k == 23;
            EXPECT_EQ(t.card(k).state, faceUp ? Card::kFaceUp : Card::kFaceDown) << "card " << k;
            EXPECT_EQ(t.card(k).object().sprite,
                      faceUp ? t.getCardFace(t.card(k).cardValue()) : t.getCardBack())
                << "card " << k;
        }
        for (int k = 20; k < 23; ++k) {
            EXPECT_EQ(t.card(k).state, Card::kFaceDown) << "undealt card " << k;
        }
        EXPECT_EQ(t.ai1Throw, 21);
        EXPECT_EQ(t.ai2Throw, 21);
        EXPECT_EQ(t.ai3Throw, 21);
        EXPECT_EQ(at("wait"), t.waitPos[static_cast<std::size_t>(c.turner - 1)]);
    }
}

TEST_F(DealTest, ShuffleYieldsEveryValueOnce) {
    for (int i = 0; i < 50; ++i) {
        std::array<int, 24> sorted = table().shuffle();
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, table().oDeck);
    }
}

TEST_F(DealTest, ShufflePutsEveryValueAtEveryIndexAboutEquallyOften) {
    constexpr int kShuffles = 24000;
    std::array<std::array<int, 24>, 24> seen{};
    for (int i = 0; i < kShuffles; ++i) {
        const std::array<int, 24> shuffled = table().shuffle();
        for (std::size_t index = 0; index < 24; ++index) {
            ++seen[index][static_cast<std::size_t>(shuffled[index] - 1)];
        }
    }
    // 1000 expected per cell, with a spread of about 31: a band of 150 is about five spreads.
    for (std::size_t index = 0; index < 24; ++index) {
        for (std::size_t value = 0; value < 24; ++value) {
            EXPECT_NEAR(seen[index][value], kShuffles / 24, 150)
                << "value " << value + 1 << " at index " << index;
        }
    }
}

TEST_F(DealTest, TheSameSeedDealsTheSameCards) {
    auto dealWith = [this](std::uint32_t seed) {
        open(1280, 800, seed);
        frames(1);
        return table().sDeck;
    };
    const auto first = dealWith(42);
    EXPECT_EQ(dealWith(42), first);
    EXPECT_NE(dealWith(43), first);
    // Pinned: a change of engine or of the bounded draw would deal other cards from old seeds.
    const std::array<int, 24> seed42 = {7,  12, 5, 23, 19, 24, 21, 18, 11, 3, 16, 8,
                                        14, 2,  6, 10, 20, 13, 1,  9,  17, 4, 22, 15};
    EXPECT_EQ(first, seed42);
}

TEST_F(DealTest, CardsLeaveOneEveryDealStep) {
    frames(1);  // the deal starts: no card has left yet
    EXPECT_EQ(table().s, 0);
    frames(2);
    EXPECT_EQ(table().s, 0);
    frames(1);  // 0.05 s after the start
    EXPECT_EQ(table().s, 1);
    EXPECT_EQ(platform.sounds().size(), 1u);
    EXPECT_EQ(platform.sounds()[0].clip, stage::SoundId::table);
    EXPECT_FLOAT_EQ(platform.sounds()[0].volume, 0.7f);
    frames(3);
    EXPECT_EQ(table().s, 2);
    // One card every three frames: the last leaves 23 steps after the first, at frame 73.
    while (table().s < 24 && stage().scheduler().frameNumber() < 200) {
        frames(1);
    }
    EXPECT_EQ(stage().scheduler().frameNumber(), 4u + 23 * 3);
    EXPECT_EQ(platform.sounds().size(), 24u);
}

TEST_F(DealTest, EachCardGlidesFromThePileWithoutShowingAtItsSlotFirst) {
    // In the frame a card leaves, it is drawn where it lay, on the pile; from the next frame
    // on it is on its way, and it never stands at its slot before its glide ends.
    const stage::Vec2 pile = at("me");
    frames(1);
    for (int left = 0; left < 24;) {
        frames(1);
        GameManager& t = table();
        for (; left < t.s; ++left) {
            EXPECT_EQ(t.card(left).object().position(), pile) << "card " << left;
        }
    }
}

TEST_F(DealTest, NoSoundWhileSoundIsOff) {
    table().isSoundOn = false;
    deal();
    EXPECT_TRUE(platform.sounds().empty());
}

}  // namespace
