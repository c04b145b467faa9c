/*
 * Checks how the card numbers 1 to 24 turn into suit, rank, trump strength and picture. The first
 * tests call the rules functions directly with tables of expected results. The fixture tests work
 * on a built table's cards, where value, side and picture are set in separate steps, so the order
 * of those steps matters.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "rules/card_value.h"
#include "table_fixture.h"

namespace {

struct ValueCase {
    int value;
    const char* suit;
    int rank;
};

// Each suit takes six values, ace first, then nine to king: 16 is the fourth heart, so its rank is
// 11, while 13 opens the suit as the ace, rank 14.
TEST(CardValue, MapsEachValueToItsSuitAndRank) {
    const ValueCase cases[] = {
        {1, "c", 14},  {2, "c", 9},   {3, "c", 10},  {4, "c", 11},  {5, "c", 12},  {6, "c", 13},
        {7, "d", 14},  {8, "d", 9},   {10, "d", 11}, {12, "d", 13}, {13, "h", 14}, {14, "h", 9},
        {16, "h", 11}, {18, "h", 13}, {19, "s", 14}, {20, "s", 9},  {22, "s", 11}, {24, "s", 13},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rules::suitOf(c.value), c.suit) << "value " << c.value;
        EXPECT_EQ(rules::rankOf(c.value), c.rank) << "value " << c.value;
    }
}

// Two values that shared a suit and rank would give the same string, and the set would end up
// smaller than 24.
TEST(CardValue, EveryCardOfTheDeckIsDistinct) {
    std::set<std::string> seen;
    for (int v = 1; v <= 24; ++v) {
        seen.insert(std::string(rules::suitOf(v)) + std::to_string(rules::rankOf(v)));
    }
    EXPECT_EQ(seen.size(), 24u);
}

struct TrumpCase {
    const char* suit;
    int rank;
    const char* trump;
    // The expected strength: 16 for the jack of trump, 15 for the other jack of its colour,
    // otherwise the plain rank.
    int frank;
};

TEST(TrumpRank, JacksOfTrumpAndOfItsColourRankHighest) {
    const TrumpCase cases[] = {
        {"h", 11, "h", 16}, {"d", 11, "h", 15}, {"c", 11, "h", 11}, {"s", 11, "h", 11},
        {"h", 14, "h", 14}, {"d", 9, "h", 9},   {"c", 11, "s", 15}, {"s", 11, "s", 16},
        {"d", 11, "d", 16}, {"h", 11, "d", 15}, {"s", 11, "c", 15}, {"h", 11, "c", 11},
        {"s", 13, "c", 13},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rules::trumpRank(c.suit, c.rank, c.trump), c.frank)
            << c.rank << c.suit << " with trump " << c.trump;
    }
}

class CardTest : public TableTest {};

TEST_F(CardTest, ValueSetsSuitAndRankAndIgnoresValuesOutsideTheDeck) {
    Card& card = table().card(0);
    card.setCardValue(19);
    EXPECT_EQ(card.suit(), "s");
    EXPECT_EQ(card.rank(), 14);
    // The number itself is stored, but suit and rank stay those of 19, the last value inside the
    // deck.
    card.setCardValue(25);
    EXPECT_EQ(card.cardValue(), 25);
    EXPECT_EQ(card.suit(), "s");
    EXPECT_EQ(card.rank(), 14);
}

TEST_F(CardTest, FlipShowsTheFaceOfTheCurrentValueAfterADeal) {
    Card& card = table().card(3);
    card.setCardValue(5);
    card.state = Card::kFaceUp;
    card.setupGraphics();
    EXPECT_EQ(card.object().sprite, (stage::Sprite{stage::SpriteKind::CardFace, 5}));
    // The card last showed face 5; turning it up later must draw 17, so the face has to come from
    // the value held at the flip.
    card.setCardValue(17);
    card.state = Card::kFaceDown;
    card.setupGraphics();
    EXPECT_EQ(card.object().sprite, table().getCardBack());
    card.state = Card::kFaceUp;
    card.flipCard();
    EXPECT_EQ(card.object().sprite, (stage::Sprite{stage::SpriteKind::CardFace, 17}));
    card.state = 2;  // not a side: the picture stays
    card.flipCard();
    EXPECT_EQ(card.object().sprite, (stage::Sprite{stage::SpriteKind::CardFace, 17}));
}

TEST_F(CardTest, FreshRecordHoldsItsStartValues) {
    // Built in SetUp; no frame has run, so no deal has begun.
    const GameManager& t = table();
    EXPECT_EQ(t.turn, 2);
    EXPECT_EQ(t.turner, 2);
    EXPECT_EQ(t.maker, -1);
    EXPECT_TRUE(t.faceupRound);
    EXPECT_TRUE(t.isSoundOn);
    EXPECT_EQ(t.trump, "");
    EXPECT_FALSE(t.init);
    // Four seats with five cards each.
    EXPECT_EQ(t.myCardCtr + t.ai1CardCtr + t.ai2CardCtr + t.ai3CardCtr, 20);
    for (int i = 0; i < 24; ++i) {
        EXPECT_EQ(t.oDeck[static_cast<std::size_t>(i)], i + 1);
        EXPECT_EQ(t.cards[static_cast<std::size_t>(i)].frank, 0);
        EXPECT_EQ(t.cards[static_cast<std::size_t>(i)].state, Card::kFaceUp);
    }
    // Faces exist for 1 to 24 only; both neighbours of that range must throw.
    EXPECT_THROW(t.getCardFace(0), std::out_of_range);
    EXPECT_THROW(t.getCardFace(25), std::out_of_range);
}

}  // namespace
