/*
 * Sorts the deck once for a given trump and keeps each card's place in that order as its rank. The
 * constructor fills all the tables, in one walk over the sorted deck; the set conversions
 * afterwards only look cards up in them, one set bit at a time.
 */
#include "rules/trump_order.h"

#include <algorithm>

#include "rules/card_value.h"

namespace rules {

TrumpOrder::TrumpOrder(int trump) : trump_(trump) {
    const Suit trumpSuit = suitLetter(trump);  // the letter lives in the Suit
    const std::string_view trumpLetter = trumpSuit.letters();
    struct Card {
        int value;
        int group;  // 0..2 the plain suits in suit order, 3 the trumps
        int rank;   // trump rank
    };
    std::array<Card, 24> deck{};
    for (int value = 1; value <= rules::kDeckSize; ++value) {
        const int rank = rules::trumpRank(rules::suitOf(value), rules::rankOf(value), trumpLetter);
        const int suit = printedSuit(value);
        const bool isTrumpCard = suit == trump || rank > rules::kAce;
        // Closes the gap the trump suit leaves: with trump 1, suits 0, 2 and 3 become groups 0, 1
        // and 2.
        const int group = isTrumpCard ? 3 : suit < trump ? suit : suit - 1;
        deck[static_cast<std::size_t>(value - 1)] = {value, group, rank};
    }
    std::sort(deck.begin(), deck.end(), [](const Card& a, const Card& b) {
        return a.group != b.group ? a.group < b.group : a.rank < b.rank;
    });
    for (int r = 0; r < 24; ++r) {
        const Card& c = deck[static_cast<std::size_t>(r)];
        const auto at = static_cast<std::size_t>(r);
        rankOf_[static_cast<std::size_t>(c.value - 1)] = static_cast<std::uint8_t>(r);
        valueOf_[at] = static_cast<std::uint8_t>(c.value);
        suitOf_[at] = static_cast<std::int8_t>(printedSuit(c.value));
        // By printed suit, so the other jack stays in its own suit's set though its rank lies
        // among the trumps.
        suitRanks_[static_cast<std::size_t>(printedSuit(c.value))] |= rankBit(r);
        strength_[at] = c.group == 3 ? 100 + c.rank : c.rank;
        // Stops at the group's end, so its top card gets an empty set.
        for (int s = r + 1; s < 24 && deck[static_cast<std::size_t>(s)].group == c.group; ++s) {
            above_[at] |= rankBit(s);
        }
    }
}

CardSet TrumpOrder::ranksOf(CardSet values) const {
    CardSet ranks = 0;
    // Clears the lowest set bit each round: 0b1100 becomes 0b1000, then 0.
    for (; values != 0; values &= values - 1) {
        ranks |= rankBit(rankOf(firstValue(values)));
    }
    return ranks;
}

CardSet TrumpOrder::valuesOf(CardSet ranks) const {
    CardSet values = 0;
    for (; ranks != 0; ranks &= ranks - 1) {
        values |= cardBit(valueOf(lowestRank(ranks)));
    }
    return values;
}

}  // namespace rules
