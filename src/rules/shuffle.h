#pragma once

#include <array>
#include <cstddef>

namespace rules {

// The deck shuffled: entry i is the card value (1..24) of card index i. `draw(n)` gives a whole
// number in [0, n); the shuffle draws a place of the unshuffled deck until it finds one not yet
// taken, so that the same stream of numbers always deals the same cards.
template <class Draw>
std::array<int, 24> shuffledDeck(Draw&& draw) {
    std::array<int, 24> scratch{};
    for (std::size_t i = 0; i < 24; ++i) {
        scratch[i] = static_cast<int>(i) + 1;
    }
    std::array<int, 24> shuffled{};
    // Card values are never 0, so 0 marks an entry already drawn. A draw that finds one is
    // written and then written over by the next: most draws of a deal miss, and a branch on
    // each would be guessed wrong half the time.
    for (std::size_t i = 0; i < 24;) {
        const auto r = static_cast<std::size_t>(draw(24));
        const int card = scratch[r];
        shuffled[i] = card;
        scratch[r] = 0;
        i += card != 0 ? 1 : 0;
    }
    return shuffled;
}

}  // namespace rules
