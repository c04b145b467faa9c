#pragma once

#include <array>

#include "rules/card_set.h"
#include "rules/deal_solver.h"
#include "rules/seat_decisions.h"

namespace rules {

// What a seat can tell of the cards it does not see, gathered from its view: which cards are
// unaccounted for, how many of them each other seat holds, the cards some seat is known to
// hold (the turned card a dealer took up), and the suits a seat has shown it lacks by not
// following them. Seats are indices 0..3 (seat - 1).
struct SeatKnowledge {
    int me = 0;
    CardSet mine = 0;                  // the seat's own cards now
    CardSet unseen = 0;                // cards whose place the seat does not know
    std::array<CardSet, 4> known{};    // cards another seat is known to hold
    std::array<int, 4> unseenHeld{};   // how many unseen cards each seat holds (0: me, sitting out)
    std::array<CardSet, 4> mayHold{};  // the unseen cards each seat may hold, voids excluded
    int dealer = 0;
    bool trumpMade = false;
    // Once trump is made: who plays, the tricks so far, and the trick under way in the order
    // its cards were played.
    HandSetting setting;
    // What making trump suggests: a maker other than the seat held at least two trumps (the
    // turned card a dealer took up among them). A guess, not a fact: players do make trump on
    // less, so the sampler prefers such deals rather than insists on them.
    int maker = -1;
    CardSet trumps = 0;      // the trumps, as card values
    CardSet makerShown = 0;  // the maker's cards already played
    int makersTricks = 0;
    int tricksLeft = 5;
    int leader = 0;
    std::array<int, 4> trickCards{};
    int trickSize = 0;
};

// The seat after `dealer` (an index), passing over `sitOut`: who leads the first trick.
int firstLeaderIndex(int dealer, int sitOut);

SeatKnowledge knowledgeOf(const SeatView& view);

// The position of the hand with `hands` (card values) as every seat's cards now, the trick
// under way played out of them already: the trick replayed on `solver`, which must be set to
// the knowledge's hand.
PlayState positionOf(const SeatKnowledge& k, const std::array<CardSet, 4>& hands,
                     const DealSolver& solver);

}  // namespace rules
