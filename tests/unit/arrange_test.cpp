#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "rules/card_value.h"
#include "table/seats.h"
#include "table_fixture.h"

namespace {

class ArrangeTest : public TableTest {
  protected:
    // Gives seat 1 the cards of these values in card objects 0..4, in this order, and the
    // turned card after them; the rest of the deck takes the other values.
    void userHolds(const std::vector<int>& values, const char* trump = "") {
        arrange([&](rules::CourseState& s) {
            for (std::size_t i = 0; i < 24; ++i) {
                s.values[i] = static_cast<int>(i) + 1;
            }
            for (std::size_t i = 0; i < values.size(); ++i) {
                give(s, static_cast<int>(i), values[i]);
            }
            std::vector<int> list(values.size());
            std::iota(list.begin(), list.end(), 0);
            list.push_back(rules::kTurnedCard);
            setEntries(s.seats[0].cardsList, list);
            s.trump = trump;
        });
    }
    // Gives seat `seat` this hand list and count of cards left.
    void seatHolds(int seat, const std::vector<int>& list, int left) {
        arrange([&](rules::CourseState& s) {
            setEntries(s.seats[static_cast<std::size_t>(seat - 1)].cardsList, list);
            s.seats[static_cast<std::size_t>(seat - 1)].cardCtr = left;
        });
    }
    std::vector<int> userValues() {
        std::vector<int> v;
        for (std::size_t i = 0; i < 5; ++i) {
            v.push_back(table().card(table().myCardsList[i]).cardValue());
        }
        return v;
    }
};

TEST_F(ArrangeTest, SortsTheUserHandBySuitThenRank) {
    // 9h, As, Kh, 9c, Jd  ->  9h, Kh, As, Jd, 9c, whatever the trump.
    const std::vector<int> expected = {14, 18, 19, 10, 2};
    for (const char* trump : {"", "h", "c"}) {
        userHolds({14, 19, 18, 2, 10}, trump);
        table().sortMe();
        EXPECT_EQ(userValues(), expected) << "trump " << trump;
        EXPECT_EQ(table().myCardsList[5], 23);  // slot 5 is not part of the hand
        for (std::size_t slot = 0; slot < 5; ++slot) {
            EXPECT_EQ(table().card(table().myCardsList[slot]).object().position(),
                      table().fixPositions[slot]);
        }
    }
    // A sorted hand stays as it is.
    userHolds(expected);
    const std::vector<int> before = entries(table().myCardsList);
    table().sortMe();
    EXPECT_EQ(entries(table().myCardsList), before);
}

TEST_F(ArrangeTest, GroupedTrumpsComeFirstHighestFirstAndTheRestKeepTheirOrder) {
    // Values: clubs 1..6, diamonds 7..12, hearts 13..18, spades 19..24, each suit in the order
    // ace, 9, 10, jack, queen, king.
    struct Case {
        const char* trump;
        std::vector<int> hand;
        std::vector<int> expected;
    };
    const Case cases[] = {
        // Hearts: the jack of diamonds is trump too, above the king; the rest as ever.
        {"h", {14, 19, 18, 2, 10}, {10, 18, 14, 19, 2}},
        // Clubs: the jack of diamonds is no trump now.
        {"c", {14, 19, 18, 2, 10}, {2, 14, 18, 19, 10}},
        // Spades: both jacks of the black suits, then the nine; the ace of clubs is no trump.
        {"s", {1, 20, 4, 17, 22}, {22, 4, 20, 17, 1}},
        // All five trumps: from the jack of trump down.
        {"d", {7, 8, 12, 16, 10}, {10, 16, 7, 12, 8}},
        // Before trump is made the row keeps its usual order.
        {"", {14, 19, 18, 2, 10}, {14, 18, 19, 10, 2}},
    };
    table().groupTrumps = true;
    for (const auto& c : cases) {
        userHolds(c.hand, c.trump);
        table().sortMe();
        EXPECT_EQ(userValues(), c.expected) << "trump " << c.trump;
    }
}

TEST_F(ArrangeTest, GroupedTrumpsTakeTheirPlaceAsSoonAsAnySeatMakesTrump) {
    deal();
    GameManager& t = table();
    t.groupTrumps = true;
    // Whoever made it, the row takes its new order and the cards their slots: the trumps
    // first, then the rest.
    const std::string suit(t.card(t.myCardsList[4]).suit());
    // Seat 2 names it in the second round.
    arrange([&](rules::CourseState& s) {
        rankFor(s, suit.c_str());
        s.maker = 2;
        s.faceupRound = false;
        s.passCtr = 4;
        s.faceupSwapped = true;
        s.phase = rules::Phase::Alone;
    });
    t.displayTrumpInPos(t.trump);
    bool trumpsSoFar = true;
    for (std::size_t slot = 0; slot < 5; ++slot) {
        const Card& c = t.card(t.myCardsList[slot]);
        const bool isTrump =
            c.suit() == t.trump || cards::trumpRank(c.suit(), c.rank(), t.trump) > cards::kAce;
        EXPECT_TRUE(trumpsSoFar || !isTrump) << "slot " << slot;
        trumpsSoFar = trumpsSoFar && isTrump;
        EXPECT_NEAR(c.object().position().x, t.fixPositions[slot].x, 0.01) << "slot " << slot;
        EXPECT_EQ(c.object().position().y, t.fixPositions[slot].y);
    }
    ASSERT_FALSE(trumpsSoFar) << "a row of trumps alone would show no grouping";
}

TEST_F(ArrangeTest, UserRowClosesUpAndStaysCentred) {
    GameManager& t = table();
    const float x0 = t.fixPositions[0].x;
    const float g = t.gap;
    struct Case {
        std::vector<int> list;
        int left;
        std::vector<float> xs;  // in slot order of the remaining cards
    };
    const Case cases[] = {
        {{0, 1, 2, 3, 4}, 5, {x0, x0 + g, x0 + 2 * g, x0 + 3 * g, x0 + 4 * g}},
        {{0, -10, 2, -10, 4}, 3, {x0 + g, x0 + 2 * g, x0 + 3 * g}},
        {{-10, -10, -10, -10, 4}, 1, {x0 + 2 * g}},
    };
    for (const auto& c : cases) {
        seatHolds(1, c.list, c.left);
        t.rearrangeMine();
        std::size_t a = 0;
        for (int index : c.list) {
            if (index == GameManager::kPlayed) {
                continue;
            }
            EXPECT_FLOAT_EQ(t.card(index).object().position().x, c.xs[a]) << "card " << index;
            EXPECT_EQ(t.card(index).object().position().y, t.fixPositions[0].y);
            ++a;
        }
    }
}

TEST_F(ArrangeTest, ComputerRowsCloseUpWithTheirSeatsShift) {
    GameManager& t = table();
    struct Case {
        int seat;
        std::vector<int> list;
        int left;
        std::vector<float> offsets;  // from the seat's first design slot
    };
    // At 1280 pixels the spacing is 15; the shift per played card 16 for seat 2 (divisor 580)
    // and 7 for seats 3 and 4.
    const Case cases[] = {
        {4, {15, -10, 17, -10, 19}, 3, {15, 30, 45}},
        {2, {5, 6, -10, 8, 9}, 4, {16, 31, 46, 61}},
        {3, {10, 11, 12, 13, 14}, 5, {0, 15, 30, 45, 60}},
        {3, {-10, 11, 12, 13, 14}, 4, {7, 22, 37, 52}},
        {2, {5, -10, -10, 8, 9}, 3, {33, 48, 63}},
    };
    for (const auto& c : cases) {
        const SeatFields& f = seatFields(c.seat);
        seatHolds(f.seat, c.list, c.left);
        switch (c.seat) {
            case 2:
                t.rearrangeAi1();
                break;
            case 3:
                t.rearrangeAi2();
                break;
            default:
                t.rearrangeAi3();
                break;
        }
        const stage::Vec2 base = t.fixPositions[static_cast<std::size_t>(f.firstSlot)];
        std::size_t a = 0;
        std::int64_t lastOrder = 0;
        for (int index : c.list) {
            if (index == GameManager::kPlayed) {
                continue;
            }
            const stage::StageObject& o = t.card(index).object();
            EXPECT_EQ(o.position(), (base + stage::Vec2{c.offsets[a], 0}))
                << "seat " << c.seat << " card " << index;
            // Each card lies over the one before it.
            EXPECT_GT(o.drawOrder(), lastOrder);
            lastOrder = o.drawOrder();
            ++a;
        }
    }
}

}  // namespace
