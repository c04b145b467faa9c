#pragma once

#include "rules/seat_view.h"
#include "rules/slot_list.h"

namespace rules {

// The slots of `hand` that may go to a trick whose led card has the printed suit `led` ("" when
// the seat leads or nothing binds it): the cards of that suit when the hand holds one, any card
// otherwise. Suits are the printed ones, so a led jack of trump's colour asks for its own suit.
SlotList legalSlots(const SeatHand& hand, Suit led);
// The same, written over `slots` in place, as a view of every decision has it.
inline void fillLegalSlots(const SeatHand& hand, Suit led, SlotList& slots) {
    const bool mustFollow = !led.empty() && hand.count(led) > 0;
    slots = SlotList{};
    for (int slot = 0; slot < 5; ++slot) {
        if (hand.occupied(slot) && (!mustFollow || hand.isSuit(slot, led))) {
            slots.push_back(slot);
        }
    }
}

// Whether the card in `slot` is among them.
bool mayPlay(const SeatHand& hand, Suit led, int slot);

}  // namespace rules
