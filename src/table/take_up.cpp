#include "stage/stage.h"
#include "table/game_manager.h"
#include "table/seats.h"
#include "table/table_observer.h"
#include "table/timing.h"
#include "words/words.h"

void GameManager::askUserToGiveUpACard() {
    show(Dialog::GiveUp);
    thinkWhileAsked(UserQuestion::GiveUp);
}

void GameManager::dealerSwapsTrump() {
    const int dealer = dealerSeat();
    if (dealer == 1) {
        askUserToGiveUpACard();
        return;
    }
    if (ahead_.active) {
        // The user ordered up before the dealer's give-up was worked out: it is worked out
        // over the next frames, not all in this one.
        stage_.startHoldable(dealerSwapsWhenThought());
        return;
    }
    computerDealerSwaps();
}

stage::Routine GameManager::dealerSwapsWhenThought() {
    while (!thinkThisFrame()) {
        co_await stage::nextFrame();
    }
    computerDealerSwaps();
}

void GameManager::computerDealerSwaps() {
    const int dealer = dealerSeat();
    const rules::HandList& hand = seatState(dealer).cardsList;
    popupOver(words::kTakingItUp, card(hand.at(0)).object());
    const int slot = seatDecisions(dealer).givesUp(seatView(dealer));
    const int discard = hand.at(static_cast<std::size_t>(slot));
    tell().discard(dealer, discard);
    MoveToDiscard(rules::kTurnedCard, card(discard).object().position(),
                  pace(timing::computerTakeUp), Card::kFaceDown, slot);
    // Seats 2 and 3 give it up in silence; the seat named is the one that ordered up, when a
    // computer seat did, else the dealer.
    const int orderer = turn >= 2 && turn <= 4 ? turn : dealer;
    course_.giveUp(discard);
    layDiscardOnPile(orderer, discard);
    if (askAlone()) {
        startPlay();
    }
}

void GameManager::layDiscardOnPile(int seat, int no) {
    Card& c = card(no);
    if (seat == 4) {
        play(table);
    }
    c.state = Card::kFaceDown;
    c.flipCard();
    MoveTo(no, card(22).object().position(), pace(timing::discardGlide), Card::kFaceDown);
}
