#pragma once

namespace rules {

// What a team scored its points of a hand as, which the score sheet shows beside them.
enum class ScoredAs { Nothing, Maker, Defender };

// The points of a hand for the two teams, and what each scored them as.
struct HandScore {
    int team1 = 0;
    int team2 = 0;
    ScoredAs as1 = ScoredAs::Nothing;
    ScoredAs as2 = ScoredAs::Nothing;
    friend bool operator==(const HandScore&, const HandScore&) = default;
};

// The makers take 1 point for three or four tricks, 2 for all five, 4 for all five alone; with
// two tricks or fewer the defenders take 2. A maker seat outside 1..4 scores nothing.
HandScore pointsOfHand(int maker, int team1Tricks, int team2Tricks, bool makersAlone);

}  // namespace rules
