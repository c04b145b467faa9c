#pragma once

#include <string>

#include "rules/variant.h"

// Who acts next, and when a hand or a game is over. Seats are 1..4 (1 the user, 3 the partner).
namespace rules {

// The partner of a seat: 1 and 3 play together, 2 and 4.
inline int partnerOf(int seat) {
    return (seat + 1) % 4 + 1;
}

// Whether the seat plays no card this hand: `sittingOut` is the partner of the seat that plays
// alone, 0 when nobody does.
inline bool sitsOut(int seat, int sittingOut) {
    return sittingOut != 0 && seat == sittingOut;
}

// The seat that leads the first trick of a hand dealt by `dealer`: the seat after the dealer,
// or the one after that when it sits out.
int firstLeader(int dealer, int sittingOut);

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
int nextToPlay(int turner, int turn, int sittingOut);

// The cards a complete trick holds: four, or three while a seat sits out.
inline int cardsInTrick(int sittingOut) {
    return sittingOut != 0 ? 3 : 4;
}

// After the hand of `round` (counted from 0): the game ends when a team has the points that
// win, or after the last hand the variant allows.
bool gameOver(const Variant& variant, int round, int total1, int total2);

// "win", "loss" or "draw", from team 1's side.
std::string gameResult(int total1, int total2);

}  // namespace rules
