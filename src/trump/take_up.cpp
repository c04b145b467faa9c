#include "shell/floating_text.h"
#include "stage/stage.h"
#include "table/game_manager.h"
#include "table/seats.h"
#include "table/table_observer.h"
#include "table/timing.h"
#include "trump/bidding.h"
#include "trump/hand_of.h"

void GameManager::askUserToGiveUpACard() {
    stage_.find("swapCardMsg").setPosition(centre());
    swapOn = true;
}

void GameManager::dealerSwapsTrump() {
    const int dealer = dealerSeat();
    if (dealer == 1) {
        askUserToGiveUpACard();
        return;
    }
    const std::vector<int>& hand = this->*seatFields(dealer).cardsList;
    floatingText_.CreateFloatingText("Taking it up", card(hand.at(0)).object());
    const int slot = computerDiscard(handOf(*this, hand), trump);
    const int discard = hand.at(static_cast<std::size_t>(slot));
    if (observer != nullptr) {
        observer->discard(dealer, discard);
    }
    stage_.start(MoveToDiscard(23, card(discard).object().position(), pace(timing::computerTakeUp),
                               Card::kFaceDown, slot));
    throwMe(discard);
    if (maker != 1) {
        startPlay();
    } else if (!choiceAlone) {
        showDialog("alonePanel");
    }
}
