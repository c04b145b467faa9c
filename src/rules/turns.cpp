#include "rules/turns.h"

namespace rules {

int firstLeader(int dealer, int sittingOut) {
    int leader = dealer % 4 + 1;
    if (sitsOut(leader, sittingOut)) {
        leader = leader % 4 + 1;
    }
    return leader;
}

int nextToPlay(int turner, int turn, int sittingOut) {
    int next = turn % 4 + 1;
    // A seat that sits out never leads, so it is passed over only when it did not lead.
    if (sitsOut(next, sittingOut) && turner != next) {
        next = next % 4 + 1;
    }
    return next == turner ? 0 : next;
}

bool gameOver(const Variant& variant, int round, int total1, int total2) {
    const bool last = round >= variant.handCap - 1;
    const bool over = last || total1 >= variant.pointsToWin || total2 >= variant.pointsToWin;
    // Only one team scores in a hand, so a team that reaches the points is always ahead: a tie
    // can only end the last hand.
    return over && (total1 != total2 || last);
}

std::string gameResult(int total1, int total2) {
    return total1 > total2 ? "win" : total1 < total2 ? "loss" : "draw";
}

}  // namespace rules
