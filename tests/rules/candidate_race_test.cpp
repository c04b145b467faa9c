#include <gtest/gtest.h>

#include "rules/candidate_race.h"
#include "rules/game_odds.h"

namespace {

TEST(CandidateRace, DropsOnlyTheChoicesClearlyBehind) {
    // Choice 0 gains 1 every deal; 1 gains 1 half the time; 2 gains as much as 0; 3 loses.
    rules::CandidateRace race(4);
    for (int deal = 0; deal < rules::CandidateRace::kBlock * 3; ++deal) {
        race.add({1, deal % 2, 1, -1, 0});
    }
    EXPECT_TRUE(race.running(0));
    EXPECT_FALSE(race.running(1));
    EXPECT_TRUE(race.running(2)) << "a choice as good as the leader stays";
    EXPECT_FALSE(race.running(3));
    EXPECT_EQ(race.runners(), 2);
    EXPECT_EQ(race.leader(), 0) << "the earlier choice leads on equal totals";
}

TEST(CandidateRace, KeepsAChoiceThatOnlyTrailsByChance) {
    // Over one block, 1 trails 0 by a few deals out of many that differ both ways.
    rules::CandidateRace race(2);
    for (int deal = 0; deal < rules::CandidateRace::kBlock; ++deal) {
        race.add({deal % 2 == 0 ? 2 : 0, deal % 3 == 0 ? 0 : 1, 0, 0, 0});
    }
    EXPECT_TRUE(race.running(1));
}

TEST(GameOdds, APointIsWorthMoreNearTheEnd) {
    const rules::GameOdds odds(10);
    for (int us = 0; us < 10; ++us) {
        for (int them = 0; them < 10; ++them) {
            EXPECT_NEAR(odds.winChance(us, them) + odds.winChance(them, us), 1.0, 1e-9)
                << us << " to " << them << ": the two teams' chances make one";
            EXPECT_GT(odds.winChance(us + 1, them), odds.winChance(us, them))
                << us << " to " << them;
        }
    }
    EXPECT_NEAR(odds.winChance(0, 0), 0.5, 1e-9);
    EXPECT_EQ(odds.winChance(10, 7), 1.0);
    // Stopping the other team's two points at 8 to 9 matters more than at 0 to 1.
    EXPECT_GT(odds.winChance(9, 8) - odds.winChance(9, 10),
              odds.winChance(1, 0) - odds.winChance(1, 2));
}

}  // namespace
