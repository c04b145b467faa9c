#pragma once

#include <string>

namespace rules {

// The points of a hand for the two teams, and the marks the score sheet shows beside them.
struct HandScore {
    int team1 = 0;
    int team2 = 0;
    std::string mark1;  // " Maker", " Defender" or ""
    std::string mark2;
};

// The makers take 1 point for three or four tricks, 2 for all five, 4 for all five alone; with
// two tricks or fewer the defenders take 2. A maker seat outside 1..4 scores nothing.
HandScore pointsOfHand(int maker, int team1Tricks, int team2Tricks, bool makersAlone);

}  // namespace rules
