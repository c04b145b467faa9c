/*
 * Checks three decisions of the computer's bidding: ordering up, naming a suit and the dealer's
 * discard. Each test writes its hands out card by card, passes them to one rule function and
 * compares the answer, so no state is shared and order does not matter. The first two decisions go
 * by counts of suit letters; the discard goes by rank among the cards not of trump's letter.
 */
#include <gtest/gtest.h>

#include <string>

#include "rules/bidding.h"

namespace {

// A card's place in the list becomes its slot, which is what the discard cases expect as their
// answer.
rules::Hand hand(std::initializer_list<std::pair<const char*, int>> cards) {
    rules::Hand h;
    std::size_t i = 0;
    for (const auto& [suit, frank] : cards) {
        h[i++] = {suit, frank};
    }
    return h;
}

TEST(ComputerBid, OrdersUpWithTwoCardsOfTheTurnedSuitWhateverTheirRanks) {
    EXPECT_TRUE(
        rules::computerOrdersUp(hand({{"h", 9}, {"h", 10}, {"s", 14}, {"c", 14}, {"d", 14}}), "h"));
    // One heart is too few, and the jack of diamonds is not counted as a second, though it shares
    // the turned suit's colour.
    EXPECT_FALSE(rules::computerOrdersUp(
        hand({{"h", 14}, {"d", 11}, {"s", 14}, {"c", 14}, {"d", 13}}), "h"));
    // Pairs in spades and diamonds do not help when hearts are turned.
    EXPECT_FALSE(
        rules::computerOrdersUp(hand({{"s", 9}, {"d", 10}, {"s", 14}, {"c", 14}, {"d", 13}}), "h"));
}

struct NameCase {
    rules::Hand hand;
    const char* named;
};

TEST(ComputerBid, NamesTheFirstPairedSuitInTheOrderHeartsDiamondsSpadesClubs) {
    // The first hand has two hearts and three spades and still names hearts: the fixed order
    // decides, not length.
    const NameCase cases[] = {
        {hand({{"h", 9}, {"s", 10}, {"h", 12}, {"s", 13}, {"s", 14}}), "h"},
        {hand({{"s", 9}, {"d", 10}, {"s", 12}, {"d", 13}, {"c", 14}}), "d"},
        {hand({{"c", 9}, {"d", 10}, {"c", 12}, {"h", 13}, {"s", 14}}), "c"},
        {hand({{"c", 9}, {"s", 10}, {"c", 12}, {"s", 13}, {"d", 14}}), "s"},
        // The turned-down suit is not excluded: a seat whose only pair is hearts names them.
        {hand({{"h", 9}, {"h", 10}, {"c", 12}, {"s", 13}, {"d", 14}}), "h"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rules::computerNamesSuit(c.hand), c.named);
    }
}

struct DiscardCase {
    const char* what;
    rules::Hand hand;
    const char* trump;
    int slot;
};

TEST(ComputerDealer, GivesUpItsLowestCardNotOfTheTrumpLetter) {
    // Ranks are given as already adjusted for trump. In the third hand the 15 of "d" goes although
    // three hearts rank lower, because it is the one card not of letter "h".
    const DiscardCase cases[] = {
        {"a trump nine in slot 0 below every other card",
         hand({{"h", 9}, {"c", 13}, {"s", 12}, {"s", 14}, {"d", 13}}), "h", 0},
        {"two lowest of equal rank: the earlier goes",
         hand({{"h", 14}, {"c", 10}, {"s", 13}, {"s", 10}, {"d", 12}}), "h", 1},
        {"the jack of trump's colour is not of trump's letter",
         hand({{"h", 16}, {"d", 15}, {"h", 14}, {"h", 13}, {"h", 12}}), "h", 1},
        {"the lowest plain card anywhere after slot 0",
         hand({{"c", 14}, {"d", 12}, {"h", 13}, {"s", 10}, {"h", 9}}), "h", 3},
        {"a lower trump later in the hand does not count",
         hand({{"c", 12}, {"h", 9}, {"s", 13}, {"d", 14}, {"h", 10}}), "h", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rules::computerDiscard(c.hand, c.trump), c.slot) << c.what;
    }
}

}  // namespace
