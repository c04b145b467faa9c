#pragma once

#include <array>
#include <cstdint>

#include "rules/card_set.h"

namespace rules {

// The deck as one trump orders it, for the search: which cards count as trump (the trump suit
// and the other jack of its colour), each card's power (trumps above every plain card, then by
// trump rank) and the runs of cards that can only be told apart by power. Following stays by
// printed suit, as the game's own rules have it.
class TrumpOrder {
  public:
    // `trump` is a suit index 0..3.
    explicit TrumpOrder(int trump);

    int trump() const { return trump_; }
    CardSet trumps() const { return trumps_; }
    bool isTrump(int value) const { return holds(trumps_, value); }
    int power(int value) const { return power_[static_cast<std::size_t>(value - 1)]; }

    // Whether `challenger` takes the trick from `best`, the card winning it so far, in a trick
    // whose led card has the printed suit `ledSuit`.
    bool beats(int challenger, int best, int ledSuit) const {
        if (isTrump(challenger)) {
            return !isTrump(best) || power(challenger) > power(best);
        }
        return !isTrump(best) && printedSuit(challenger) == ledSuit &&
               power(challenger) > power(best);
    }

    // The cards of `hand` that may be played to a trick led in `ledSuit` (kNoSuit to lead): the
    // cards of that printed suit when the hand holds one, any card otherwise.
    static CardSet playable(CardSet hand, int ledSuit) {
        if (ledSuit == kNoSuit) {
            return hand;
        }
        const CardSet follow = hand & suitCards(ledSuit);
        return follow != 0 ? follow : hand;
    }

    // The cards in groups that compete only with each other when a trick is won (the trumps,
    // then each plain suit), each group from its lowest card to its highest.
    static constexpr int kGroups = 4;
    struct Group {
        std::array<std::uint8_t, 7> values{};
        int size = 0;
    };
    const std::array<Group, kGroups>& groups() const { return groups_; }

  private:
    int trump_;
    CardSet trumps_ = 0;
    std::array<int, 24> power_{};
    std::array<Group, kGroups> groups_{};
};

}  // namespace rules
