#pragma once

#include <string>
#include <vector>

#include "rules/seat_view.h"

namespace rules {

// A computer seat's card for the current trick: the slot of its hand to play. The seat leads
// when `turner` equals `turn`; otherwise its position in the trick comes from the pair
// (turner, turn). `log`, when given, receives the diagnostic lines the choice writes.
int chooseCardSlot(const SeatHand& hand, const TrickPicture& trick, int turner, int turn,
                   Suit trump, std::vector<std::string>* log = nullptr);

}  // namespace rules
