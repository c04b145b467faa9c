/*
 * Pins down which slots of a hand may be played to a trick, both as the list legalSlots gives and
 * as mayPlay's yes or no, and the limits of the list that carries them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "card_names.h"
#include "rules/legal.h"

namespace {

TEST(LegalCards, FollowTheLedPrintedSuitWhenTheHandCan) {
    // An empty led means the seat leads. The legal slots are numbers, not cards, and stand in
    // rising order because the two vectors are compared element by element.
    struct Case {
        const char* what;
        const char* hand;
        const char* led;
        const char* trump;
        std::vector<int> legal;
    };
    const Case cases[] = {
        {"leading: any card", "9h Ks Ad 10c Jh", "", "s", {0, 1, 2, 3, 4}},
        {"holds the led suit", "9h Ks Ad 10c Qh", "h", "s", {0, 4}},
        {"one card of the led suit", "9h Ks Ad 10c Qh", "c", "s", {3}},
        {"void in the led suit", "9h Ks Ad Qh 9d", "c", "s", {0, 1, 2, 3, 4}},
        {"played slots never count", "-- Ks -- 10c Qh", "h", "s", {4}},
        {"void with played slots", "-- Ks -- 10c Qh", "d", "s", {1, 3, 4}},
        // The jack of trump's colour keeps its printed suit for following.
        {"left jack follows its own suit", "Jc 9s Ah 10h Kd", "c", "s", {0}},
        {"left jack does not follow trump", "Jc 9s Ah 10h Kd", "s", "s", {1}},
    };
    for (const Case& c : cases) {
        const rules::SeatHand hand = handOf(c.hand, c.trump);
        const rules::SlotList legal = rules::legalSlots(hand, c.led);
        EXPECT_EQ(std::vector<int>(legal.begin(), legal.end()), c.legal) << c.what;
        for (int slot = 0; slot < 5; ++slot) {
            const bool listed = std::find(c.legal.begin(), c.legal.end(), slot) != c.legal.end();
            EXPECT_EQ(rules::mayPlay(hand, c.led, slot), listed) << c.what << " slot " << slot;
        }
    }
}

TEST(LegalCards, NoSlotOutsideTheHand) {
    // With no suit led, each of the five slots is playable, so only the range check can refuse the
    // two asked for here.
    const rules::SeatHand hand = handOf("9h Ks Ad 10c Qh", "s");
    EXPECT_FALSE(rules::mayPlay(hand, "", -1));
    EXPECT_FALSE(rules::mayPlay(hand, "", 5));
}

TEST(LegalCards, ASlotListHoldsAHandsFiveSlotsAndNoMore) {
    rules::SlotList slots;
    EXPECT_TRUE(slots.empty());
    for (int slot = 0; slot < 5; ++slot) {
        // Pushing 4 down to 0 shows that the list keeps the order of arrival and does not sort.
        slots.push_back(4 - slot);
    }
    EXPECT_EQ(std::vector<int>(slots.begin(), slots.end()), (std::vector<int>{4, 3, 2, 1, 0}));
    EXPECT_EQ(slots[4], 0);
    EXPECT_THROW(slots.push_back(5), std::length_error);
    EXPECT_EQ(slots.size(), 5u);
    rules::SlotList two;
    two.push_back(1);
    two.push_back(3);
    // Reading is bounded by the two slots pushed, not by the room for five.
    EXPECT_THROW(two[2], std::out_of_range);
}

}  // namespace
