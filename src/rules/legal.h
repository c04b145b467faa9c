#pragma once

#include "rules/seat_view.h"
#include "rules/slot_list.h"

namespace rules {

// The slots of `hand` that may go to a trick whose led card has the printed suit `led` ("" when
// the seat leads or nothing binds it): the cards of that suit when the hand holds one, any card
// otherwise. Suits are the printed ones, so a led jack of trump's colour asks for its own suit.
SlotList legalSlots(const SeatHand& hand, Suit led);

// Whether the card in `slot` is among them.
bool mayPlay(const SeatHand& hand, Suit led, int slot);

}  // namespace rules
