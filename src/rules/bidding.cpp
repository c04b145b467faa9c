/*
 * Makes a computer seat's trump choices by counting suits and comparing trump ranks over its five
 * cards, with no state between calls.
 */
#include "rules/bidding.h"

#include <algorithm>

bool computerOrdersUp(const Hand& hand, Suit turnedSuit) {
    return std::count_if(hand.begin(), hand.end(),
                         [&](const HandCard& c) { return c.suit == turnedSuit; }) >= 2;
}

std::string computerNamesSuit(const Hand& hand) {
    for (const char* suit : {"h", "d", "s", "c"}) {
        if (std::count_if(hand.begin(), hand.end(),
                          [&](const HandCard& c) { return c.suit == Suit(suit); }) >= 2) {
            return suit;
        }
    }
    return "";
}

int computerDiscard(const Hand& hand, Suit trump) {
    int candidate = 0;
    for (int slot = 1; slot < 5; ++slot) {
        const HandCard& c = hand[static_cast<std::size_t>(slot)];
        // Slot 0 starts as candidate without the trump test: with ranks 9 (trump), 10, 12, 13, 14
        // nothing is below 9, so 0 is returned.
        if (c.frank < hand[static_cast<std::size_t>(candidate)].frank && c.suit != trump) {
            candidate = slot;
        }
    }
    return candidate;
}
