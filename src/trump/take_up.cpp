/*
 * Exchanges the turned card for one of the dealer's. A user dealer is asked to pick a card; a
 * computer dealer picks at once, and its discard goes through throwMe to layDiscardOnPile, which
 * closes the exchange.
 */
#include "stage/stage.h"
#include "table/game_manager.h"
#include "table/seats.h"
#include "table/table_observer.h"
#include "table/timing.h"

void GameManager::askUserToGiveUpACard() {
    show(Dialog::GiveUp);
    swapOn = true;
}

void GameManager::dealerSwapsTrump() {
    const int dealer = dealerSeat();
    if (dealer == 1) {
        askUserToGiveUpACard();
        return;
    }
    const std::vector<int>& hand = seatState(dealer).cardsList;
    popupOver("Taking it up", card(hand.at(0)).object());
    const int slot = seatDecisions(dealer).givesUp(seatView(dealer));
    // Copied out first, since `hand` is a live reference and MoveToDiscard is given this same slot
    // for card 23.
    const int discard = hand.at(static_cast<std::size_t>(slot));
    if (observer != nullptr) {
        observer->discard(dealer, discard);
    }
    MoveToDiscard(23, card(discard).object().position(), pace(timing::computerTakeUp),
                  Card::kFaceDown, slot);
    throwMe(discard);
    // With maker 1, play waits for the answer about going alone, and playAlone starts it.
    if (maker != 1) {
        startPlay();
    } else if (!choiceAlone) {
        show(Dialog::Alone);
    }
}

void GameManager::layDiscardOnPile(int seat, int no) {
    Card& c = card(no);
    // Seats 2 and 3 give it up in silence. `seat` is the seat in turn when a computer seat
    // ordered up, else the dealer.
    if (seat == 4) {
        play(table);
    }
    c.state = Card::kFaceDown;
    c.flipCard();
    MoveTo(no, card(22).object().position(), pace(timing::discardGlide), Card::kFaceDown);
    faceupSwapped = true;
}
