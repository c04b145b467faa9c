/*
 * Answers a computer seat's decisions from its SeatView alone, passing the hand through handOf()
 * for the trump choices and the whole trick picture to chooseCardSlot() for play.
 */
#include "rules/bidding.h"
#include "rules/choose_card.h"
#include "rules/seat_decisions.h"

namespace rules {

namespace {
// Of the trump choices only computerDiscard() reads the franks, so givesUp() needs a view filled
// after trump is made.
Hand handOf(const SeatHand& h) {
    Hand hand;
    for (std::size_t slot = 0; slot < 5; ++slot) {
        hand[slot] = {h.suits[slot], h.franks[slot]};
    }
    return hand;
}
}  // namespace

bool ComputerSeat::ordersUp(const SeatView& view) {
    return computerOrdersUp(handOf(view.hand), view.turnedSuit);
}

std::string ComputerSeat::namesSuit(const SeatView& view) {
    return computerNamesSuit(handOf(view.hand));
}

int ComputerSeat::givesUp(const SeatView& view) {
    return computerDiscard(handOf(view.hand), view.trump);
}

bool ComputerSeat::goesAlone(const SeatView& /*view*/) {
    return false;  // only the user is offered to play alone
}

int ComputerSeat::plays(const SeatView& view) {
    return chooseCardSlot(view.hand, view.trick, view.turner, view.seat, view.trump, view.log);
}

}  // namespace rules
