#include "rules/turns.h"

namespace rules {

int firstLeader(int dealer, bool userAlone) {
    int leader = dealer % 4 + 1;
    if (sitsOut(leader, userAlone)) {
        leader = leader % 4 + 1;
    }
    return leader;
}

int nextToPlay(int turner, int turn, bool userAlone) {
    int next = turn % 4 + 1;
    // A seat that sits out never leads, so it is passed over only when it did not lead.
    if (sitsOut(next, userAlone) && turner != next) {
        next = next % 4 + 1;
    }
    return next == turner ? 0 : next;
}

bool gameOver(int round, int total1, int total2) {
    const bool over = round >= kLastRound || total1 > 9 || total2 > 9;
    // A team past nine points is always ahead, so a tie can only end the fifteenth hand.
    return over && (total1 != total2 || round >= kLastRound);
}

std::string gameResult(int total1, int total2) {
    return total1 > total2 ? "win" : total1 < total2 ? "loss" : "draw";
}

}  // namespace rules
