#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rules/card_value.h"
#include "table_fixture.h"

namespace {

class MotionTest : public TableTest {
  protected:
    void SetUp() override {
        open();
        deal();
        quiet();
        // A card of the user's row, face up, and a point to glide it to.
        card = table().myCardsList[0];
        from = table().card(card).object().position();
    }
    stage::StageObject& object() { return table().card(card).object(); }
    void step(float dt) { app->frame(dt); }

    int card = 0;
    stage::Vec2 from;
    const stage::Vec2 to{100, 200};
};

TEST_F(MotionTest, MovesFromTheNextFrameAndLandsExactlyAfterASlowFrame) {
    table().MoveTo(card, to, 0.1f, Card::kFaceDown);
    EXPECT_EQ(object().position(), from);  // starting moves nothing yet
    step(0.025f);                          // a quarter of the way
    const stage::Vec2 quarter = from + (to - from) * 0.25f;
    EXPECT_NEAR(object().position().x, quarter.x, 0.01f);
    EXPECT_NEAR(object().position().y, quarter.y, 0.01f);
    EXPECT_EQ(table().card(card).state, Card::kFaceUp);  // turns only on arrival
    EXPECT_EQ(object().sprite, table().getCardFace(table().card(card).cardValue()));
    step(0.5f);  // a slow frame carries t far past 1
    EXPECT_EQ(object().position(), to);
    EXPECT_EQ(table().card(card).state, Card::kFaceDown);
    EXPECT_EQ(object().sprite, table().getCardBack());
}

TEST_F(MotionTest, TakesAboutSixFramesAtSixtyFramesPerSecond) {
    table().MoveTo(card, to, 0.1f, Card::kFaceUp);
    int frameCount = 0;
    while (!(object().position() == to) && frameCount < 20) {
        frames(1);
        ++frameCount;
    }
    EXPECT_GE(frameCount, 6);
    EXPECT_LE(frameCount, 7);
    EXPECT_EQ(object().position(), to);
}

TEST_F(MotionTest, KeepsItsStartPointWhenTheCardIsSetDirectlyInTheSameFrame) {
    table().MoveTo(card, to, 0.1f, Card::kFaceUp);
    object().setPosition({900, 700});  // as the deal does right after starting a glide
    step(0.05f);
    const stage::Vec2 half = from + (to - from) * 0.5f;
    EXPECT_NEAR(object().position().x, half.x, 0.01f);
    EXPECT_NEAR(object().position().y, half.y, 0.01f);
}

TEST_F(MotionTest, TheUserDealerTakesUpTheTurnedCardIntoASortedHand) {
    // The user deals the first hand; seat 2 ordered up and the user gave up the card in slot 2,
    // which the turned-up card replaces, and the hand is sorted, only once it has arrived.
    GameManager& t = table();
    const int replaced = t.myCardsList[2];
    arrange([replaced](rules::CourseState& s) {
        const std::string turned(cards::suitOf(s.values[rules::kTurnedCard]));
        beginTricks(s, turned.c_str(), 2, 2);
        s.seats[0].thrown = s.discard = replaced;
        s.takeUpSlot = 2;
    });
    t.MoveToDiscard(23, t.card(replaced).object().position(), 0.5f, Card::kFaceUp, 2);
    frames(10);
    EXPECT_EQ(t.myCardsList[2], replaced);
    EXPECT_EQ(t.course().state().takeUpSlot, 2);
    frames(30);
    EXPECT_EQ(t.course().state().takeUpSlot, -1);
    const std::vector<int> hand(t.myCardsList.begin(), t.myCardsList.begin() + 5);
    EXPECT_NE(std::find(hand.begin(), hand.end(), 23), hand.end());
    EXPECT_EQ(std::find(hand.begin(), hand.end(), replaced), hand.end());
    for (std::size_t slot = 0; slot < 5; ++slot) {
        EXPECT_EQ(t.card(hand[slot]).object().position().x,
                  t.fixPositions[0].x + t.gap * static_cast<float>(slot));
    }
    for (std::size_t slot = 1; slot < 5; ++slot) {
        const Card& a = t.card(hand[slot - 1]);
        const Card& b = t.card(hand[slot]);
        EXPECT_TRUE(a.suit() != b.suit() || a.rank() < b.rank());
    }
}

TEST_F(MotionTest, AComputerDealerAsksTheUserMakerAboutGoingAloneOnArrival) {
    struct Case {
        bool answered;
        bool asked;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        open();
        dealerIs(3);
        deal();
        quiet();
        GameManager& t = table();
        const int replaced = t.ai2CardsList[4];
        // The user ordered up and seat 3, the dealer, gave up the card in slot 4; the user has
        // answered about going alone, or not yet.
        arrange([&](rules::CourseState& s) {
            const std::string turned(cards::suitOf(s.values[rules::kTurnedCard]));
            beginTricks(s, turned.c_str(), 1, 4);
            s.seats[2].thrown = s.discard = replaced;
            s.takeUpSlot = 4;
            if (!c.answered) {
                s.choiceAlone = false;
                s.dealDone = false;
                s.turn = 1;
                s.phase = rules::Phase::Alone;
            }
        });
        t.MoveToDiscard(23, t.card(replaced).object().position(), 0.9f, Card::kFaceDown, 4);
        frames(60);
        EXPECT_EQ(t.ai2CardsList[4], 23);
        EXPECT_EQ(t.card(23).state, Card::kFaceDown);
        EXPECT_EQ(shown("alonePanel"), c.asked);
        // The question leaves the table undimmed: the hand it is about stays in plain view.
        EXPECT_NE(at("darkPanel"), t.centre());
    }
}

}  // namespace
