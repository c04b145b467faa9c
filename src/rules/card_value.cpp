/*
 * Converts card values to short names and back, and ranks a card for a given trump.
 */
#include "rules/card_value.h"

namespace cards {

std::string cardName(int value) {
    static constexpr std::string_view kRanks[] = {"9", "10", "J", "Q", "K", "A"};
    const int rank = rankOf(value);
    if (rank == 0) {
        return "";
    }
    // Rank 9 is index 0, so value 1, of rank 14, takes index 5 and becomes "Ac".
    std::string name(kRanks[rank - 9]);
    name += suitOf(value);
    return name;
}

int cardNamed(std::string_view name) {
    for (int value = 1; value <= kDeckSize; ++value) {
        if (cardName(value) == name) {
            return value;
        }
    }
    // An empty name also ends here, since no value in the deck has one.
    return 0;
}

bool sameColour(std::string_view suitA, std::string_view suitB) {
    auto red = [](std::string_view s) { return s == "h" || s == "d"; };
    auto black = [](std::string_view s) { return s == "s" || s == "c"; };
    return (red(suitA) && red(suitB)) || (black(suitA) && black(suitB));
}

int trumpRank(std::string_view suit, int rank, std::string_view trump) {
    if (rank != kJack) {
        return rank;
    }
    // This test must come first: trump's own suit also passes sameColour() and would get 15.
    if (suit == trump) {
        return 16;
    }
    return sameColour(suit, trump) ? 15 : kJack;
}

}  // namespace cards
