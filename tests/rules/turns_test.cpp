#include <gtest/gtest.h>

#include "rules/turns.h"

namespace {

TEST(FirstLeader, IsTheSeatAfterTheDealerPassingOverOneThatSitsOut) {
    struct Case {
        int dealer;
        bool userAlone;
        int leader;
    };
    const Case cases[] = {
        {1, false, 2}, {2, false, 3}, {3, false, 4}, {4, false, 1},
        {1, true, 2},  {2, true, 4},  {3, true, 4},  {4, true, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rules::firstLeader(c.dealer, c.userAlone), c.leader)
            << "dealer " << c.dealer << (c.userAlone ? " alone" : "");
    }
}

TEST(NextToPlay, GoesRoundTheTableAndSaysWhenTheTrickIsComplete) {
    struct Case {
        int turner;
        int turn;
        bool userAlone;
        int next;  // 0: the trick is complete
    };
    const Case cases[] = {
        // Four seats: each trick ends with the seat before its leader.
        {1, 1, false, 2},
        {1, 2, false, 3},
        {1, 3, false, 4},
        {1, 4, false, 0},
        {2, 2, false, 3},
        {2, 4, false, 1},
        {2, 1, false, 0},
        {3, 3, false, 4},
        {3, 1, false, 2},
        {3, 2, false, 0},
        {4, 4, false, 1},
        {4, 2, false, 3},
        {4, 3, false, 0},
        // The user alone: the partner is passed over, and three cards end the trick.
        {1, 2, true, 4},
        {1, 4, true, 0},
        {2, 2, true, 4},
        {2, 4, true, 1},
        {2, 1, true, 0},
        {4, 4, true, 1},
        {4, 1, true, 2},
        {4, 2, true, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rules::nextToPlay(c.turner, c.turn, c.userAlone), c.next)
            << "led by " << c.turner << ", after " << c.turn << (c.userAlone ? " alone" : "");
    }
}

TEST(Bidding, GoesRoundTwiceThenTheHandIsDealtAgain) {
    EXPECT_EQ(rules::nextBidder(1), 2);
    EXPECT_EQ(rules::nextBidder(4), 1);
    struct Case {
        int passes;
        bool second;
        bool redeal;
    };
    for (const Case c : {Case{0, false, false}, Case{3, false, false}, Case{4, true, false},
                         Case{7, true, false}, Case{8, true, true}}) {
        EXPECT_EQ(rules::secondRound(c.passes), c.second) << c.passes << " passes";
        EXPECT_EQ(rules::nobodyMadeTrump(c.passes), c.redeal) << c.passes << " passes";
    }
}

TEST(TrickSize, IsThreeOnlyWhileThePartnerSitsOut) {
    EXPECT_EQ(rules::cardsInTrick(false), 4);
    EXPECT_EQ(rules::cardsInTrick(true), 3);
    EXPECT_TRUE(rules::sitsOut(3, true));
    EXPECT_FALSE(rules::sitsOut(3, false));
    EXPECT_FALSE(rules::sitsOut(1, true));
}

TEST(GameEnd, ComesPastNinePointsOrAfterTheFifteenthHand) {
    struct Case {
        int round;
        int total1;
        int total2;
        bool over;
        const char* result;
    };
    const Case cases[] = {
        {3, 9, 9, false, "draw"},  {3, 10, 4, true, "win"},  {3, 4, 11, true, "loss"},
        {13, 8, 9, false, "loss"}, {14, 8, 9, true, "loss"}, {14, 9, 9, true, "draw"},
        {0, 0, 0, false, "draw"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rules::gameOver(c.round, c.total1, c.total2), c.over)
            << "round " << c.round << " " << c.total1 << ":" << c.total2;
        EXPECT_EQ(rules::gameResult(c.total1, c.total2), c.result);
    }
}

}  // namespace
