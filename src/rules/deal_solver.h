#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "rules/card_set.h"
#include "rules/trump_order.h"

namespace rules {

// Who takes part in a hand, for the search: the trump suit (0..3), the makers' team (0 for
// seats 1 and 3, 1 for seats 2 and 4) and the seat index (seat - 1) that sits out, or -1.
struct HandSetting {
    int trump = 0;
    int makersTeam = 0;
    int sitOut = -1;
};

// A hand being played with every card known: where each card is, the trick under way and the
// tricks the makers have taken. Seats are indices 0..3 (seat - 1); cards are ranks of the
// hand's TrumpOrder.
struct PlayState {
    std::array<CardSet, 4> hands{};
    CardSet onTable = 0;  // the cards of the trick under way
    int leader = 0;
    int toPlay = 0;
    int cardsDown = 0;  // cards in the trick under way
    int ledSuit = kNoSuit;
    int bestRank = 0;  // the card winning the trick under way, and whose it is
    int bestSeat = 0;
    int makersTricks = 0;
    int tricksLeft = 5;  // tricks not yet complete, the one under way included
};

inline int teamOf(int seatIndex) {
    return seatIndex % 2;
}

// Solves hands whose cards are all known: alpha-beta on one question at a time ("do the makers
// take at least n tricks?"), with cards that no other seat can split played as one, and a
// transposition table of trick starts. The table holds exact bounds keyed by the whole
// position, so what it remembers from earlier questions never changes an answer, only its cost.
class DealSolver {
  public:
    DealSolver();

    // The hand the positions asked about next belong to.
    void setHand(const HandSetting& setting);
    const TrumpOrder& order() const { return orderFor(setting_.trump); }
    const TrumpOrder& orderFor(int trump) const { return orders_[static_cast<std::size_t>(trump)]; }

    // Whether the makers end the hand with at least `target` tricks when every seat plays its
    // best and sees every card.
    bool makersReach(const PlayState& state, int target);

    // Whether every seat that plays holds a card for each trick still to come: a position the
    // search can play out.
    bool complete(const PlayState& state) const;

    // Plays the card `rank` for the seat in turn, completing the trick when it is the last.
    void play(PlayState& state, int rank) const;

    // The cards worth trying for the seat in turn: its playable cards, the highest of each run
    // of one printed suit that no other seat's card splits, in the order the search tries
    // them. Returns how many.
    int distinctMoves(const PlayState& state, std::array<int, 5>& moves) const;
    // The seat in turn's cards that play exactly as `rank` does: its run, in its printed suit.
    CardSet sameAs(const PlayState& state, int rank) const;

    // Entries of 24 bytes: 96 KiB, allocated once. A search needs only its own few hundred
    // trick starts, and a table that stays in the cache is worth more than a larger one.
    static constexpr std::size_t kTableEntries = 4096;

  private:
    struct Entry {
        std::uint64_t keyA = ~std::uint64_t{0};
        std::uint64_t keyB = 0;
        std::int8_t lower = 0;  // bounds on the tricks the makers take from here on
        std::int8_t upper = 0;
    };

    bool reach(const PlayState& state, int target);
    Entry& entryFor(const PlayState& state, std::uint64_t& keyA, std::uint64_t& keyB);
    int nextSeat(int seat) const;
    // At a trick start: tricks each team takes whatever the others do (a hand's top trumps,
    // and the leader's top cards when nobody else can ruff them).
    struct SureTricks {
        std::array<int, 2> byTeam{};
    };
    SureTricks sureTricks(const PlayState& state) const;
    // The next card up that matters: the lowest still out among `above`.
    static int nextOut(CardSet above, CardSet alive) {
        const CardSet out = above & alive;
        return out != 0 ? lowestRank(out) : -1;
    }

    std::array<TrumpOrder, 4> orders_;
    HandSetting setting_;
    std::unique_ptr<Entry[]> table_;
};

}  // namespace rules
