#pragma once

#include <array>
#include <cstdint>

#include "rules/card_set.h"

namespace rules {

// The deck as one trump orders it, for the search. The search names cards by rank, 0..23: the
// cards that compete with each other for a trick lie together, each group from its lowest card
// up: the plain cards of each suit, then the trumps (the trump suit and the other jack of its
// colour) at the top. So the next card up is the next bit, a trump is a rank of 17 or more,
// and following stays by printed suit, as the game's own rules have it.
class TrumpOrder {
  public:
    // `trump` is a suit index 0..3.
    explicit TrumpOrder(int trump);

    static constexpr int kFirstTrump = 17;
    static bool isTrump(int rank) { return rank >= kFirstTrump; }
    static constexpr CardSet kTrumps = kWholeDeck & ~((CardSet{1} << kFirstTrump) - 1);

    int trump() const { return trump_; }
    int rankOf(int value) const { return rankOf_[static_cast<std::size_t>(value - 1)]; }
    int valueOf(int rank) const { return valueOf_[static_cast<std::size_t>(rank)]; }
    CardSet ranksOf(CardSet values) const;
    CardSet valuesOf(CardSet ranks) const;

    int printedSuitOf(int rank) const { return suitOf_[static_cast<std::size_t>(rank)]; }
    // The cards of a printed suit, as ranks.
    CardSet suitRanks(int suit) const { return suitRanks_[static_cast<std::size_t>(suit)]; }
    // The cards of `rank`'s group above it.
    CardSet above(int rank) const { return above_[static_cast<std::size_t>(rank)]; }
    // The card's strength for ordering tries: its trump rank, and 100 more for a trump.
    int strength(int rank) const { return strength_[static_cast<std::size_t>(rank)]; }

    // Whether the card `challenger` takes the trick from `best`, the card winning it so far
    // (the led card, or one that beat it).
    bool beats(int challenger, int best) const {
        if (isTrump(challenger)) {
            return !isTrump(best) || challenger > best;
        }
        return (above(best) & rankBit(challenger)) != 0;
    }

    // The cards of `hand` that may be played to a trick led in `ledSuit` (kNoSuit to lead): the
    // cards of that printed suit when the hand holds one, any card otherwise.
    CardSet playable(CardSet hand, int ledSuit) const {
        if (ledSuit == kNoSuit) {
            return hand;
        }
        const CardSet follow = hand & suitRanks(ledSuit);
        return follow != 0 ? follow : hand;
    }

  private:
    int trump_;
    std::array<std::uint8_t, 24> rankOf_{};
    std::array<std::uint8_t, 24> valueOf_{};
    std::array<std::int8_t, 24> suitOf_{};
    std::array<CardSet, 4> suitRanks_{};
    std::array<CardSet, 24> above_{};
    std::array<int, 24> strength_{};
};

}  // namespace rules
