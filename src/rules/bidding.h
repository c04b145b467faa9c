#pragma once

#include <array>
#include <string>

#include "rules/suit.h"

// A seat's five cards as the trump decisions see them.
struct HandCard {
    Suit suit;      // printed suit
    int frank = 0;  // trump rank, once trump is made
};
using Hand = std::array<HandCard, 5>;

// First round: a computer seat orders up with two or more cards of the turned card's suit,
// whatever their ranks and wherever it sits.
bool computerOrdersUp(const Hand& hand, Suit turnedSuit);

// Second round: the first suit, in the order hearts, diamonds, spades, clubs, of which the
// seat holds two or more; the turned-down suit is not excluded. Five cards always hold a pair
// of some suit, so a computer seat always names one.
std::string computerNamesSuit(const Hand& hand);

// The slot a computer dealer gives up for the turned card: the lowest trump rank among the
// cards not of trump's letter, unless slot 0 ranks lower still (then slot 0 goes, trump or
// not); on equal ranks the earlier slot stays.
int computerDiscard(const Hand& hand, Suit trump);
