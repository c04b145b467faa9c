#pragma once

#include <array>
#include <vector>

#include "rules/suit.h"

// One seat's card in a trick, as the judging sees it.
struct PlayedCard {
    Suit suit;      // printed suit; none for a seat that played no card
    int frank = 0;  // trump rank
};

struct TrickVerdict {
    int winner;     // position 0..3 = seat 1..4
    int bestTrump;  // position of the best trump, -1 when no trump was played
};

// The highest trump wins, the jack of trump's colour counting as trump by its rank; without a
// trump, the highest card of the leader's suit (leader: position 0..3). Ties keep the earlier
// position among trumps and take the later one in the led suit.
TrickVerdict judgeTrick(const std::array<PlayedCard, 4>& cards, Suit trump, int leader);

// A card of a trick and the seat (1..4) that played it.
struct SeatCard {
    int seat;
    PlayedCard card;
};
// A complete trick judged from its cards in the order played (the first one led); positions in
// the verdict are seat - 1. A seat that sits out has no card in it and cannot win.
TrickVerdict judgeTrick(const std::vector<SeatCard>& played, Suit trump);
// The seat 1..4 that wins it; 0 for a trick without cards.
int trickWinner(const std::vector<SeatCard>& played, Suit trump);
