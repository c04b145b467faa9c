#pragma once

#include <string>
#include <string_view>

namespace cards {

// The deck's 24 card values, grouped by suit (clubs, diamonds, hearts, spades), each suit in
// the order ace, 9, 10, jack, queen, king: value 1 is the ace of clubs, 24 the king of spades.
inline constexpr int kDeckSize = 24;
inline constexpr int kJack = 11;
inline constexpr int kAce = 14;

// The suit letter "c", "d", "h" or "s" of a card value 1..24; "" outside the deck.
std::string_view suitOf(int value);
// The printed rank 9..14 of a card value 1..24; 0 outside the deck.
int rankOf(int value);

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
