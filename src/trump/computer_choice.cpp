/*
 * Makes a computer seat's bid after a thinking pause. While the turned card is up, the seat may
 * order it up; in the second round it may name a suit. If it does neither, it passes and whoNext
 * carries the bidding on.
 */
#include "stage/stage.h"
#include "table/game_manager.h"
#include "table/seats.h"
#include "table/table_observer.h"
#include "table/timing.h"
#include "trump/suits.h"

stage::Routine GameManager::aiToChooseTrump() {
    co_await stage::waitSeconds(pace(timing::computerThinks));
    // The turn is read after the pause, so a turn that is no computer seat's by then ends in no
    // bid.
    if (turn < 2 || turn > 4) {
        co_return;
    }
    const int seat = turn;
    const SeatFields& f = seatFields(seat);
    rules::SeatDecisions& decisions = seatDecisions(seat);
    const rules::SeatView view = seatView(seat);

    if (faceupRound && decisions.ordersUp(view)) {
        if (observer != nullptr) {
            observer->bid(seat, 1, "order", card(23).suit());
        }
        trump = card(23).suit();
        maker = seat;
        trumpSelected = true;
        popup("I Order it Up", f.marker);
        showBadges(seat);
        displayTrumpInPos(trump);
        play(openSnd);
        // Play waits for the exchange: a computer dealer's starts it, while a user dealer must
        // first give up a card.
        if (dealerSeat() != 1) {
            dealerSwapsTrump();
        } else {
            askUserToGiveUpACard();
        }
        co_return;
    }
    const std::string named = faceupRound ? "" : decisions.namesSuit(view);
    if (observer != nullptr) {
        observer->bid(seat, faceupRound ? 1 : 2, named.empty() ? "pass" : "name", named);
    }
    if (!named.empty()) {
        trump = named;
        trumpSelected = true;
        popup(std::string("I Set ") + suitFacts(named)->name, f.marker);
        play(openSnd);
        // Set before displayTrumpInPos, which reads maker.
        maker = seat;
        showBadges(seat);
        displayTrumpInPos(trump);
        startPlay();
        co_return;
    }
    ++passCtr;
    popup("Pass", f.marker);
    whoNext();
}
