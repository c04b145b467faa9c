#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cards {

// The deck's 24 card values, grouped by suit (clubs, diamonds, hearts, spades), each suit in
// the order ace, 9, 10, jack, queen, king: value 1 is the ace of clubs, 24 the king of spades.
inline constexpr int kDeckSize = 24;
inline constexpr int kJack = 11;
inline constexpr int kAce = 14;

// The suit letter "c", "d", "h" or "s" of a card value 1..24; "" outside the deck. Every
// decision asks it many times, so it is inline.
inline std::string_view suitOf(int value) {
    if (value < 1 || value > kDeckSize) {
        return "";
    }
    constexpr std::string_view kSuits = "cdhs";
    return kSuits.substr(static_cast<std::size_t>((value - 1) / 6), 1);
}
// The printed rank 9..14 of a card value 1..24; 0 outside the deck.
inline int rankOf(int value) {
    if (value < 1 || value > kDeckSize) {
        return 0;
    }
    const int rank = 8 + (value - 1) % 6;
    return rank == 8 ? kAce : rank;
}

// A card value's short name, its rank then its suit letter: "9c", "10d", "Jh", "Qs", "Kc",
// "Ad"; "" outside the deck.
std::string cardName(int value);
// The card value of a short name; 0 for a name that is no card's.
int cardNamed(std::string_view name);

// Hearts and diamonds are one colour, spades and clubs the other.
bool sameColour(std::string_view suitA, std::string_view suitB);

// A card's rank in a hand whose trump is `trump`: 16 for the jack of trump, 15 for the other
// jack of trump's colour, otherwise the printed rank.
int trumpRank(std::string_view suit, int rank, std::string_view trump);

}  // namespace cards
