#include <string>

#include "stage/stage.h"
#include "table/game_manager.h"
#include "table/seats.h"
#include "table/table_observer.h"
#include "trump/suits.h"

void GameManager::resetHand() {
    pauseDeal = false;
    dealt = 0;
    for (stage::StageObject* badge : {m1, m2, d1, d2}) {
        badge->active = false;
    }
    // Every card goes on top in index order, so afterwards they are drawn in index order.
    for (Card& c : cards) {
        c.frank = 0;
        stage_.raiseToTop(c.object());
    }
    s = 0;
    stage_.find("bHands").text = std::to_string(ai1HandCtr + ai3HandCtr);
    stage_.find("aHands").text = std::to_string(myHandCtr + ai2HandCtr);
    for (const SuitFacts& suit : kSuitFacts) {
        stage_.find(suit.button).interactable = true;
    }
}

void GameManager::dealAgain() {
    if (course_.phase() != rules::Phase::NoTrump) {
        return;
    }
    decided(UserQuestion::DealAgain, "");
    hide(Dialog::NoTrump);
    for (const char* tag : {"heart", "spade", "diamond", "club"}) {
        park(tag);
    }
    // Nobody made trump: the same seat deals again.
    course_.dealAgain(shuffle());
    resetHand();
    tell().redeal(dealerSeat());
    showDeal();
}

void GameManager::resetLevel() {
    ++adCtr;
    hide(Dialog::HandOver);
    for (const char* tag : {"heart", "spade", "diamond", "club"}) {
        park(tag);
    }
    // The deal passes to the next seat, which is then the last to speak.
    course_.nextHand(shuffle());
    resetHand();
    showDeal();
}
