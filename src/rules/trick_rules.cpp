#include "rules/trick_rules.h"

TrickVerdict judgeTrick(const std::array<PlayedCard, 4>& cards, const std::string& trump,
                        int leader) {
    int best = -1;
    for (int p = 0; p < 4; ++p) {
        const PlayedCard& c = cards[static_cast<std::size_t>(p)];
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
        if (c.suit == w.suit && c.frank >= w.frank) {
            winner = p;
        }
    }
    return {winner, -1};
}
