#pragma once

#include <bit>
#include <cstdint>

#include "rules/suit.h"

namespace rules {

// A set of the deck's cards: bit v - 1 for card value v. The search moves hands as sets, so
// that a hand, a suit and the cards still out are each one word.
using CardSet = std::uint32_t;

inline constexpr CardSet kWholeDeck = (CardSet{1} << 24) - 1;

inline constexpr CardSet cardBit(int value) {
    return CardSet{1} << (value - 1);
}
inline int cardCount(CardSet set) {
    return std::popcount(set);
}
// The lowest card value in a non-empty set.
inline int firstValue(CardSet set) {
    return std::countr_zero(set) + 1;
}
inline bool holds(CardSet set, int value) {
    return (set & cardBit(value)) != 0;
}

// The search keeps its sets by rank (TrumpOrder) rather than by value: bit r for rank r.
inline constexpr CardSet rankBit(int rank) {
    return CardSet{1} << rank;
}
inline int lowestRank(CardSet ranks) {
    return std::countr_zero(ranks);
}
inline int highestRank(CardSet ranks) {
    return 31 - std::countl_zero(ranks);
}

// The printed suits as numbers 0..3 in the deck's order (clubs, diamonds, hearts, spades), so
// that suit n holds card values 6n + 1 .. 6n + 6.
inline constexpr int kNoSuit = -1;
inline int suitIndex(Suit suit) {
    const std::string_view s = suit.letters();
    return s == "c" ? 0 : s == "d" ? 1 : s == "h" ? 2 : s == "s" ? 3 : kNoSuit;
}
inline Suit suitLetter(int index) {
    constexpr const char* kLetters[] = {"c", "d", "h", "s"};
    return index >= 0 && index < 4 ? Suit(kLetters[index]) : Suit();
}
inline int printedSuit(int value) {
    return (value - 1) / 6;
}
inline constexpr CardSet suitCards(int index) {
    return CardSet{0x3F} << (6 * index);
}

}  // namespace rules
