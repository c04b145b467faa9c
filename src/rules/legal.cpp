/*
 * Lists the slots a hand may play, or tests one slot by the same follow-suit rule without building
 * the list.
 */
#include "rules/legal.h"

namespace rules {

SlotList legalSlots(const SeatHand& hand, Suit led) {
    SlotList slots;
    fillLegalSlots(hand, led, slots);
    return slots;
}

bool mayPlay(const SeatHand& hand, Suit led, int slot) {
    if (slot < 0 || slot >= 5 || !hand.occupied(slot)) {
        return false;
    }
    return led.empty() || hand.count(led) == 0 || hand.isSuit(slot, led);
}

}  // namespace rules
