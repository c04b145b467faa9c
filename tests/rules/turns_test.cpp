/*
 * Table-driven checks of the turn, bidding and scoring rules, each called as a plain function with
 * its whole state in the arguments, so no table or stage is set up. Seats run 1 to 4 and wrap
 * round, and 0 stands for "nobody" both as the seat sitting out and as the next to play.
 */
#include <gtest/gtest.h>

#include "rules/turns.h"

namespace {

TEST(FirstLeader, IsTheSeatAfterTheDealerPassingOverOneThatSitsOut) {
    struct Case {
        int dealer;
        int sittingOut;  // the partner of the seat alone, 0 for none
        int leader;
    };
    // With seat 3 out, dealer 2 gives leader 4: the seat after the dealer is 3, which is passed
    // over.
    const Case cases[] = {
        {1, 0, 2}, {2, 0, 3}, {3, 0, 4}, {4, 0, 1}, {1, 3, 2}, {2, 3, 4}, {3, 3, 4}, {4, 3, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rules::firstLeader(c.dealer, c.sittingOut), c.leader)
            << "dealer " << c.dealer << (c.sittingOut != 0 ? " alone" : "");
    }
}

// The trick is complete when the next seat that plays would be the leader again, so the leader has
// to be passed in along with the last seat to play. Led by 4 with 3 out: after 2 comes 3, which is
// skipped, then 4, the leader, so the answer is 0.
TEST(NextToPlay, GoesRoundTheTableAndSaysWhenTheTrickIsComplete) {
    struct Case {
        int turner;
        int turn;
        int sittingOut;  // the partner of the seat alone, 0 for none
        int next;        // 0: the trick is complete
    };
    const Case cases[] = {
        // Four seats: each trick ends with the seat before its leader.
        {1, 1, 0, 2},
        {1, 2, 0, 3},
        {1, 3, 0, 4},
        {1, 4, 0, 0},
        {2, 2, 0, 3},
        {2, 4, 0, 1},
        {2, 1, 0, 0},
        {3, 3, 0, 4},
        {3, 1, 0, 2},
        {3, 2, 0, 0},
        {4, 4, 0, 1},
        {4, 2, 0, 3},
        {4, 3, 0, 0},
        // The user alone: the partner is passed over, and three cards end the trick.
        {1, 2, 3, 4},
        {1, 4, 3, 0},
        {2, 2, 3, 4},
        {2, 4, 3, 1},
        {2, 1, 3, 0},
        {4, 4, 3, 1},
        {4, 1, 3, 2},
        {4, 2, 3, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rules::nextToPlay(c.turner, c.turn, c.sittingOut), c.next)
            << "led by " << c.turner << ", after " << c.turn << (c.sittingOut != 0 ? " alone" : "");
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
    // Both answers come from the count of passes alone. Four passes end the first round and eight
    // the second; at eight the second round still reads as true, so a caller has to ask about the
    // redeal as well.
    for (const Case c : {Case{0, false, false}, Case{3, false, false}, Case{4, true, false},
                         Case{7, true, false}, Case{8, true, true}}) {
        EXPECT_EQ(rules::secondRound(c.passes), c.second) << c.passes << " passes";
        EXPECT_EQ(rules::nobodyMadeTrump(c.passes), c.redeal) << c.passes << " passes";
    }
}

TEST(TrickSize, IsThreeOnlyWhileThePartnerSitsOut) {
    EXPECT_EQ(rules::cardsInTrick(0), 4);
    EXPECT_EQ(rules::cardsInTrick(3), 3);
    EXPECT_TRUE(rules::sitsOut(3, 3));
    // A 0 for the seat sitting out matches no seat.
    EXPECT_FALSE(rules::sitsOut(3, 0));
    EXPECT_FALSE(rules::sitsOut(1, 3));
    EXPECT_EQ(rules::partnerOf(1), 3);
    EXPECT_EQ(rules::partnerOf(2), 4);
    EXPECT_EQ(rules::partnerOf(3), 1);
    EXPECT_EQ(rules::partnerOf(4), 2);
}

TEST(GameEnd, ComesAtThePointsThatWinOrAfterTheLastHand) {
    struct Case {
        int round;
        int total1;
        int total2;
        bool over;
        const char* result;
    };
    // Rounds count from 0. Under the default rules 10 points end the game, and so does round 14
    // whatever the score, while round 13 at 8:9 plays on.
    const Case cases[] = {
        {3, 9, 9, false, "draw"},  {3, 10, 4, true, "win"},  {3, 4, 11, true, "loss"},
        {13, 8, 9, false, "loss"}, {14, 8, 9, true, "loss"}, {14, 9, 9, true, "draw"},
        {0, 0, 0, false, "draw"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rules::gameOver(rules::Variant{}, c.round, c.total1, c.total2), c.over)
            << "round " << c.round << " " << c.total1 << ":" << c.total2;
        // The result only compares the totals, so it names a leader even while the game is still
        // going.
        EXPECT_EQ(rules::gameResult(c.total1, c.total2), c.result);
    }
    // A shorter game: five points win, and seven hands at most.
    const rules::Variant short_{.pointsToWin = 5, .handCap = 7};
    EXPECT_TRUE(rules::gameOver(short_, 2, 5, 0));
    EXPECT_FALSE(rules::gameOver(short_, 2, 4, 2));
    // Round 6 is the seventh hand, so the cap ends the game with both sides short of five.
    EXPECT_TRUE(rules::gameOver(short_, 6, 3, 2));
    EXPECT_TRUE(rules::gameOver(short_, 6, 2, 2));
}

}  // namespace
