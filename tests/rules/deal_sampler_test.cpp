#include <gtest/gtest.h>

#include "rules/card_value.h"
#include "rules/deal_sampler.h"
#include "seat_view_fixture.h"

namespace {

using rules::cardBit;
using rules::cardCount;
using rules::CardSet;

// Seat 3 sees: trump hearts made by seat 2 in the first round, dealer seat 4 took up the
// turned 9h. Trick 1, led by seat 1 with the ace of clubs: seat 2 played a spade (no club),
// seat 3 a club, seat 4 trumped (no club) and won. Trick 2 under way: seat 4 led the king of
// hearts.
const ViewWords kMidHand{.seat = 3,
                         .dealer = 4,
                         .hand = "Qc Ad 10s -- Jd",
                         .turned = "9h",
                         .trump = "h",
                         .maker = 2,
                         .tricks = {{1, "Ac 9s 9c 10h"}, {4, "-- -- -- Kh"}}};

TEST(SeatKnowledge, CountsWhatEachSeatHoldsAndTheSuitsItLacks) {
    const rules::SeatKnowledge k = rules::knowledgeOf(viewOf(kMidHand));
    EXPECT_EQ(k.me, 2);
    EXPECT_EQ(k.mine, setOf("Qc Ad 10s Jd"));
    // The dealer still holds the turned card it took up.
    EXPECT_EQ(k.known[3], setOf("9h"));
    // 24 less: 4 mine, 5 played, the turned card.
    EXPECT_EQ(cardCount(k.unseen), 14);
    EXPECT_FALSE(k.unseen & setOf("Ac 9s 9c 10h Kh 9h Qc"));
    // Seat 1 holds 4, seat 2 holds 4, seat 4 two besides the 9h; four lie undealt, the
    // dealer's give-up among them.
    EXPECT_EQ(k.unseenHeld[0], 4);
    EXPECT_EQ(k.unseenHeld[1], 4);
    EXPECT_EQ(k.unseenHeld[2], 0);
    EXPECT_EQ(k.unseenHeld[3], 2);
    EXPECT_FALSE(k.mayHold[1] & rules::suitCards(0)) << "seat 2 showed no club";
    EXPECT_FALSE(k.mayHold[3] & rules::suitCards(0)) << "seat 4 showed no club";
    EXPECT_TRUE(k.mayHold[0] & rules::suitCards(0));
    EXPECT_EQ(k.leader, 3);
    EXPECT_EQ(k.trickSize, 1);
    EXPECT_EQ(k.tricksLeft, 4);
}

TEST(SeatKnowledge, LeavesOutTheDealersGiveUpAndASeatSittingOut) {
    // Seat 1 dealt and gave up the queen of spades; seat 2 plays alone, so seat 4 sits out.
    const rules::SeatKnowledge k = rules::knowledgeOf(viewOf({.seat = 1,
                                                              .dealer = 1,
                                                              .hand = "9h Ah 10c Kd Ks",
                                                              .turned = "9h",
                                                              .trump = "h",
                                                              .maker = 2,
                                                              .aloneSeat = 2,
                                                              .discard = "Qs"}));
    EXPECT_FALSE(k.unseen & setOf("Qs 9h"));
    EXPECT_EQ(k.unseenHeld[1], 5);
    EXPECT_EQ(k.unseenHeld[2], 5);
    EXPECT_EQ(k.unseenHeld[3], 0) << "the seat sitting out holds nothing that plays";
    EXPECT_EQ(k.known[0], CardSet{0});
}

TEST(SeatKnowledge, TheDealerCountsTheTurnedCardOnItsWayToTheGivenUpSlot) {
    // Given up, the queen of spades still shows in the dealer's hand until the turned card
    // arrives.
    const rules::SeatKnowledge k = rules::knowledgeOf(viewOf({.seat = 1,
                                                              .dealer = 1,
                                                              .hand = "Qs Ah 10c Kd Ks",
                                                              .turned = "9h",
                                                              .trump = "h",
                                                              .maker = 1,
                                                              .discard = "Qs"}));
    EXPECT_EQ(k.mine, setOf("9h Ah 10c Kd Ks"));
    EXPECT_FALSE(k.unseen & setOf("Qs 9h"));
}

TEST(DealSampler, DealsOnlyWhatEachSeatCanHold) {
    const rules::SeatKnowledge k = rules::knowledgeOf(viewOf(kMidHand));
    rules::PositionStream stream(7);
    CardSet seenAtSeat1 = 0;
    for (int i = 0; i < 300; ++i) {
        const auto hands = rules::sampleHands(k, stream);
        CardSet all = 0;
        for (int seat = 0; seat < 4; ++seat) {
            const CardSet h = hands[static_cast<std::size_t>(seat)];
            ASSERT_EQ(all & h, CardSet{0}) << "a card dealt twice";
            all |= h;
        }
        ASSERT_EQ(hands[2], k.mine);
        ASSERT_EQ(cardCount(hands[0]), 4);
        ASSERT_EQ(cardCount(hands[1]), 4);
        ASSERT_EQ(cardCount(hands[3]), 3);
        ASSERT_TRUE(hands[3] & setOf("9h")) << "the dealer keeps the turned card";
        ASSERT_FALSE((hands[1] | hands[3]) & rules::suitCards(0)) << "a club to a seat without";
        ASSERT_EQ(all & ~(k.mine | k.unseen | setOf("9h")), CardSet{0});
        seenAtSeat1 |= hands[0];
    }
    // Seat 1 can hold every unseen card, and over many deals does.
    EXPECT_EQ(seenAtSeat1, k.unseen);
}

TEST(DealSampler, FindsTheOnlyDealsThatTheVoidsLeave) {
    // Trump spades. Seats 2 and 4 showed no club, no diamond (they trumped) and no spade:
    // the four hearts left are theirs, two each, and seat 3's two cards come from the rest.
    const rules::SeatKnowledge k = rules::knowledgeOf(
        viewOf({.seat = 1,
                .dealer = 4,
                .hand = "9c Jd -- -- --",
                .turned = "Jc",
                .trump = "s",
                .maker = 1,
                .turnedDown = true,
                .passes = 4,
                .tricks = {{1, "Ac Qd 9c Kd"}, {1, "Ad 9s Ks 10s"}, {3, "Qs 10h As 9h"}}}));
    rules::PositionStream stream(3);
    for (int i = 0; i < 50; ++i) {
        const auto hands = rules::sampleHands(k, stream);
        ASSERT_EQ(cardCount(hands[1]), 2);
        ASSERT_EQ(cardCount(hands[2]), 2);
        ASSERT_EQ(cardCount(hands[3]), 2);
        ASSERT_EQ(hands[1] | hands[3], setOf("Ah Jh Qh Kh"));
    }
}

}  // namespace
