#include "rules/trump_order.h"

#include <algorithm>

#include "rules/card_value.h"

namespace rules {

TrumpOrder::TrumpOrder(int trump) : trump_(trump) {
    const Suit trumpSuit = suitLetter(trump);  // the letter lives in the Suit
    const std::string_view trumpLetter = trumpSuit.letters();
    for (int value = 1; value <= cards::kDeckSize; ++value) {
        const int rank = cards::trumpRank(cards::suitOf(value), cards::rankOf(value), trumpLetter);
        const bool isTrumpCard = printedSuit(value) == trump || rank > cards::kAce;
        if (isTrumpCard) {
            trumps_ |= cardBit(value);
        }
        // Any trump outranks every plain card; the search never compares plain cards of
        // different suits, since only the led suit can win without a trump.
        power_[static_cast<std::size_t>(value - 1)] = isTrumpCard ? 100 + rank : rank;
    }
    for (int value = 1; value <= cards::kDeckSize; ++value) {
        // Group 0 is the trumps; the plain cards of suit s make group s + 1 with the trump's
        // own suit skipped.
        int group = 0;
        if (!isTrump(value)) {
            const int suit = printedSuit(value);
            group = suit < trump ? suit + 1 : suit;
        }
        Group& g = groups_[static_cast<std::size_t>(group)];
        g.values[static_cast<std::size_t>(g.size++)] = static_cast<std::uint8_t>(value);
    }
    for (Group& g : groups_) {
        std::sort(g.values.begin(), g.values.begin() + g.size,
                  [&](int a, int b) { return power(a) < power(b); });
    }
}

}  // namespace rules
