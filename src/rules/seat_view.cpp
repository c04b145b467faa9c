/*
 * Picks slots from a hand by simple rules and judges which card of a trick is ahead. Most of the
 * pickers share one scan over the five slots and differ in the cards they accept and in when a
 * later card replaces the current choice. Some fall back to another slot when nothing fits, while
 * the led-suit pickers can return -1, which a caller has to expect.
 */
#include "rules/seat_view.h"

namespace rules {

namespace pick {

namespace {
// The first occupied slot that `accept` takes, then every later one that `better` prefers.
template <class Accept, class Better>
int scan(const SeatHand& h, Accept accept, Better better) {
    int choice = -1;
    for (int slot = 0; slot < 5; ++slot) {
        if (!h.occupied(slot) || !accept(slot)) {
            continue;
        }
        if (choice < 0 || better(slot, choice)) {
            choice = slot;
        }
    }
    return choice;
}
}  // namespace

// An empty hand gives slot 0, so the result alone does not prove that a card is there.
int firstCard(const SeatHand& h) {
    const int slot = scan(
        h, [](int) { return true; }, [](int, int) { return false; });
    return slot < 0 ? 0 : slot;
}

int lastCard(const SeatHand& h) {
    const int slot = scan(
        h, [](int) { return true; }, [](int, int) { return true; });
    return slot < 0 ? 0 : slot;
}

// The strict comparison leaves a tie with the lower slot.
int lowestCard(const SeatHand& h) {
    const int slot = scan(
        h, [](int) { return true; }, [&](int s, int c) { return h.frank(s) < h.frank(c); });
    return slot < 0 ? 0 : slot;
}

int lowestOfLed(const SeatHand& h, Suit led) {
    return scan(
        h, [&](int s) { return h.isSuit(s, led); },
        [&](int s, int c) { return h.frank(s) < h.frank(c); });
}

int highestOfLed(const SeatHand& h, Suit led) {
    return scan(
        h, [&](int s) { return h.isSuit(s, led); },
        [&](int s, int c) { return h.frank(s) > h.frank(c); });
}

// Takes the first led-suit card above `ledFrank` in slot order, not the cheapest: with franks 12
// and 10 in slots 1 and 3 against 9, slot 1 is chosen. Without a beater it gives the lowest
// led-suit card, or -1 when the hand has none.
int firstBeater(const SeatHand& h, Suit led, int ledFrank) {
    const int beater = scan(
        h, [&](int s) { return h.isSuit(s, led) && h.frank(s) > ledFrank; },
        [](int, int) { return false; });
    return beater >= 0 ? beater : lowestOfLed(h, led);
}

int lastTrump(const SeatHand& h, Suit trump) {
    // From the first card on, every later trump-suit card takes over: the one in the highest
    // slot, by slot and not by rank.
    int choice = firstCard(h);
    // When no later slot holds a trump, the first card stands, trump or not.
    for (int slot = choice + 1; slot < 5; ++slot) {
        if (h.occupied(slot) && h.isSuit(slot, trump)) {
            choice = slot;
        }
    }
    return choice;
}

int firstTrump(const SeatHand& h, Suit trump) {
    const int slot = scan(
        h, [&](int s) { return h.isSuit(s, trump); }, [](int, int) { return false; });
    return slot >= 0 ? slot : firstCard(h);
}

}  // namespace pick

// Within one suit the higher frank holds, and a tie does not. Across suits `a` holds unless `b` is
// trump. The led suit is not consulted: with spades as trump, a heart holds against a club and the
// club against the heart.
bool holdsAgainst(const TrickPicture& t, int a, int b, Suit trump) {
    const Suit sa = t.suit(a);
    const Suit sb = t.suit(b);
    return (sa == trump && sb != trump) || (sa == sb && t.frank(a) > t.frank(b)) ||
           (sa != sb && sb != trump);
}

bool partnerWinning(const TrickPicture& t, int leader, int partner, int third, Suit trump) {
    const Suit sL = t.suit(leader);
    const Suit sP = t.suit(partner);
    const Suit sO = t.suit(third);
    // The last clause covers a partner who neither followed the leader's suit nor trumped. Equal
    // franks do not beat the partner, as both comparisons are strict.
    const bool beaten = (sL == trump && sP != trump) || (sO == trump && sP != trump) ||
                        (sL == sP && t.frank(leader) > t.frank(partner)) ||
                        (sO == sP && sO == sL && t.frank(third) > t.frank(partner)) ||
                        (sP != sL && sP != trump);
    return !beaten;
}

}  // namespace rules
