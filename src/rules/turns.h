#pragma once

#include <string>

// Who acts next, and when a hand or a game is over. Seats are 1..4 (1 the user, 3 the partner).
namespace rules {

// The partner of a user playing alone plays no card this hand.
inline bool sitsOut(int seat, bool userAlone) {
    return userAlone && seat == 3;
}

// The seat that leads the first trick of a hand dealt by `dealer`: the seat after the dealer,
// or the one after that when it sits out.
int firstLeader(int dealer, bool userAlone);

// Trump making goes round the table twice at most: every seat may order up the turned card,
// then every seat may name a suit; eight passes and the hand is dealt again.
inline constexpr int kSeats = 4;
inline int nextBidder(int seat) {
    return seat % kSeats + 1;
}
inline bool secondRound(int passes) {
    return passes >= kSeats;
}
inline bool nobodyMadeTrump(int passes) {
    return passes >= 2 * kSeats;
}

// The seat to play after `turn` in a trick led by `turner`, skipping a seat that sits out; 0
// when the card of `turn` completed the trick. This is the one place that decides that.
int nextToPlay(int turner, int turn, bool userAlone);

// The cards a complete trick holds: four, or three while the partner sits out.
inline int cardsInTrick(bool userAlone) {
    return userAlone ? 3 : 4;
}

// The score sheet has fifteen rows; `round` counts hands from 0.
inline constexpr int kLastRound = 14;

// After the hand of `round`: the game ends when a team has passed nine points, or after the
// fifteenth hand.
bool gameOver(int round, int total1, int total2);

// "win", "loss" or "draw", from team 1's side.
std::string gameResult(int total1, int total2);

}  // namespace rules
