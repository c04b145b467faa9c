/*
 * Works out a hand's points from the makers' side, then maps them back to teams 1 and 2. One side
 * at most scores.
 */
#include "rules/score_rules.h"

namespace rules {

HandScore pointsOfHand(int maker, int team1Tricks, int team2Tricks, bool makersAlone) {
    HandScore score;
    if (maker < 1 || maker > 4) {
        return score;
    }
    const bool teamOneMade = maker == 1 || maker == 3;
    const int tricks = teamOneMade ? team1Tricks : team2Tricks;
    int makers = 0;
    int defenders = 0;
    // With maker 2 and tricks 2 to 3, team 2 made trump and `tricks` is 3, so team 2 gets 1 point
    // as Maker and team 1 stays at 0 as Nothing.
    if (tricks == 5) {
        makers = makersAlone ? 4 : 2;
    } else if (tricks >= 3) {
        makers = 1;
    } else {
        defenders = 2;
    }
    score.team1 = teamOneMade ? makers : defenders;
    score.team2 = teamOneMade ? defenders : makers;
    // The team that scored is marked by its part in the hand.
    ScoredAs& makersAs = teamOneMade ? score.as1 : score.as2;
    ScoredAs& defendersAs = teamOneMade ? score.as2 : score.as1;
    if (makers >= 1) {
        makersAs = ScoredAs::Maker;
    } else {
        defendersAs = ScoredAs::Defender;
    }
    return score;
}

}  // namespace rules
