/*
 * Judges a trick in two passes over the four positions, trumps first and the led suit only when no
 * trump is found; the versions that take played cards reduce to that one.
 */
#include "rules/trick_rules.h"

TrickVerdict judgeTrick(const std::array<PlayedCard, 4>& cards, Suit trump, int leader) {
    int best = -1;
    for (int p = 0; p < 4; ++p) {
        const PlayedCard& c = cards[static_cast<std::size_t>(p)];
        // `trump` must be a real suit here: none would equal the empty suit of an absent seat.
        const bool isTrump = c.suit == trump || c.frank > 14;
        if (isTrump && (best < 0 || c.frank > cards[static_cast<std::size_t>(best)].frank)) {
            best = p;
        }
    }
    if (best >= 0) {
        return {best, best};
    }
    int winner = leader;
    for (int p = 0; p < 4; ++p) {
        const PlayedCard& c = cards[static_cast<std::size_t>(p)];
        const PlayedCard& w = cards[static_cast<std::size_t>(winner)];
        // The leader's own card passes this test, and each new winner has its suit, so the led
        // suit holds throughout.
        if (c.suit == w.suit && c.frank >= w.frank) {
            winner = p;
        }
    }
    return {winner, -1};
}

TrickVerdict judgeTrick(const std::vector<SeatCard>& played, Suit trump) {
    // An absent seat's entry has no suit and rank 0: it follows nothing and beats nothing.
    std::array<PlayedCard, 4> cards;
    for (const SeatCard& c : played) {
        cards.at(static_cast<std::size_t>(c.seat - 1)) = c.card;
    }
    return judgeTrick(cards, trump, played.empty() ? 0 : played.front().seat - 1);
}

int trickWinner(const std::vector<SeatCard>& played, Suit trump) {
    return played.empty() ? 0 : judgeTrick(played, trump).winner + 1;
}
