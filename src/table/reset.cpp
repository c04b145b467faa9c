#include <string>

#include "stage/stage.h"
#include "table/game_manager.h"
#include "table/parking.h"
#include "table/seats.h"
#include "table/table_observer.h"
#include "trump/suits.h"

void GameManager::resetHand() {
    GameOver = false;
    LevelOver = false;
    faceupSwapped = false;
    dealDone = false;
    pauseDeal = false;
    dealt = 0;
    for (stage::StageObject* badge : {m1, m2, d1, d2}) {
        badge->active = false;
    }
    meAlone = ai1Alone = ai2Alone = ai3Alone = choiceAlone = false;
    swapOn = false;
    myHandCtr = ai1HandCtr = ai2HandCtr = ai3HandCtr = 0;
    passCtr = 0;
    faceupRound = true;
    maker = 0;
    trump.clear();
    // Every card goes on top in index order, so afterwards they are drawn in index order.
    for (Card& c : cards) {
        c.frank = 0;
        stage_.raiseToTop(c.object());
    }
    s = 0;
    myCardCtr = ai1CardCtr = ai2CardCtr = ai3CardCtr = 5;
    stage_.find("bHands").text = std::to_string(ai1HandCtr + ai3HandCtr);
    stage_.find("aHands").text = std::to_string(myHandCtr + ai2HandCtr);
    for (const SuitFacts& suit : kSuitFacts) {
        stage_.find(suit.button).interactable = true;
    }
    for (int seat = 1; seat <= 4; ++seat) {
        seatState(seat).cardsList.clear();
    }
    suitSelected = false;
}

void GameManager::dealAgain() {
    decided(UserQuestion::DealAgain, "");
    stage_.find("darkPanel").setPosition(kDarkParked);
    hide(Dialog::NoTrump);
    for (const char* tag : {"heart", "spade", "diamond", "club"}) {
        park(tag);
    }
    resetHand();
    if (observer != nullptr) {
        observer->redeal(dealerSeat());
    }
    // Nobody made trump: the same seat deals again.
    turn = turner = dealerSeat() % 4 + 1;
    initializeCards();
}

void GameManager::resetLevel() {
    ++adCtr;
    ++round;
    stage_.find("darkPanel").setPosition(kDarkParked);
    hide(Dialog::HandOver);
    for (const char* tag : {"heart", "spade", "diamond", "club"}) {
        park(tag);
    }
    resetHand();
    // The deal passes to the next seat, which is then the last to speak.
    const int dealer = dealerSeat() % 4 + 1;
    ai1Dealing = dealer == 2;
    ai2Dealing = dealer == 3;
    ai3Dealing = dealer == 4;
    turn = turner = dealer % 4 + 1;
    initializeCards();
}
