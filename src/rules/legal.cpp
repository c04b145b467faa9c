#include "rules/legal.h"

namespace rules {

bool mayPlay(const SeatHand& hand, Suit led, int slot) {
    if (slot < 0 || slot >= 5 || !hand.occupied(slot)) {
        return false;
    }
    return led.empty() || hand.count(led) == 0 || hand.isSuit(slot, led);
}

SlotList legalSlots(const SeatHand& hand, Suit led) {
    const bool mustFollow = !led.empty() && hand.count(led) > 0;
    SlotList slots;
    for (int slot = 0; slot < 5; ++slot) {
        if (hand.occupied(slot) && (!mustFollow || hand.isSuit(slot, led))) {
            slots.push_back(slot);
        }
    }
    return slots;
}

}  // namespace rules
