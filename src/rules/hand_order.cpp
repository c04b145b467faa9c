/*
 * Decides which of two cards stands further left by comparing trump rank first, then printed suit,
 * then printed rank. With no grouped trump both trump ranks are 0, so the first comparison ties
 * and the printed order decides.
 */
#include "rules/hand_order.h"

#include "rules/card_value.h"

namespace rules {

namespace {

int suitOrder(std::string_view suit) {
    if (suit == "h") {
        return 0;
    }
    if (suit == "s") {
        return 1;
    }
    if (suit == "d") {
        return 2;
    }
    return 3;
}

// A card's rank among the trumps, 0 when it is none.
int trumpOrder(int value, std::string_view trump) {
    if (trump.empty()) {
        return 0;
    }
    const std::string_view suit = rules::suitOf(value);
    const int rank = rules::trumpRank(suit, rules::rankOf(value), trump);
    // A card of another printed suit counts as trump only when its trump rank lies above the ace.
    return suit == trump || rank > rules::kAce ? rank : 0;
}

}  // namespace

bool standsBefore(int a, int b, std::string_view groupedTrump) {
    const int ta = trumpOrder(a, groupedTrump);
    const int tb = trumpOrder(b, groupedTrump);
    if (ta != tb) {
        return ta > tb;
    }
    const int sa = suitOrder(rules::suitOf(a));
    const int sb = suitOrder(rules::suitOf(b));
    return sa != sb ? sa < sb : rules::rankOf(a) < rules::rankOf(b);
}

}  // namespace rules
