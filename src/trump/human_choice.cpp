/*
 * Handles the user's part in the bidding: showTrumpSelectionMsg asks about the turned card, and
 * setTrump carries out the answer. Codes 1 to 4 name a suit, 5 orders up the turned card and 6
 * passes; other codes change nothing. After an order up the dealer's exchange comes next, and
 * after a pass whoNext finds what follows.
 */
#include "stage/stage.h"
#include "table/game_manager.h"
#include "table/parking.h"
#include "table/table_observer.h"
#include "trump/suits.h"

void GameManager::showTrumpSelectionMsg() {
    show(Dialog::OrderUp);
    if (const SuitFacts* suit = suitFacts(card(23).suit())) {
        stage_.find(suit->picture).setPosition(stage_.find("msgPanel").position());
    }
}

void GameManager::setTrump(int i) {
    if (observer != nullptr && i >= 1 && i <= 6) {
        const bool pass = i == 6;
        observer->bid(1, faceupRound ? 1 : 2,
                      pass     ? "pass"
                      : i == 5 ? "order"
                               : "name",
                      pass     ? ""
                      : i == 5 ? card(23).suit()
                               : suitByCode(i)->letter);
    }
    if (i >= 1 && i <= 6) {
        if (faceupRound) {
            decided(UserQuestion::OrderUp, i == 6 ? "pass" : "order");
        } else {
            decided(UserQuestion::NameSuit, i == 6 ? "pass" : suitByCode(i)->letter);
        }
    }
    if (i >= 1 && i <= 4) {
        trump = suitByCode(i)->letter;
        trumpSelected = true;
        stage_.find("darkPanel").setPosition(kDarkParked);
        hide(Dialog::NameSuit);
        // Must precede displayTrumpInPos, which opens the alone question only for maker 1.
        maker = 1;
        play(openSnd);
        showBadges(1);
        // Asks whether to play alone; the answer starts play, so that no card is played while
        // the question is open.
        displayTrumpInPos(trump);
        sortMe();
        rearrangeMine();
        // Naming a suit brings no exchange, so it counts as done and throwMe takes cards as plays.
        faceupSwapped = true;
    } else if (i == 5) {
        trump = card(23).suit();
        trumpSelected = true;
        displayTrumpInPos(trump);
        play(openSnd);
        stage_.find("darkPanel").setPosition(kDarkParked);
        hide(Dialog::OrderUp);
        maker = 1;
        showBadges(1);
        // With maker already 1, a computer dealer's exchange leads to the alone question instead
        // of straight to play.
        dealerSwapsTrump();
        sortMe();
        rearrangeMine();
    } else if (i == 6) {
        ++passCtr;
        popup("Pass", "me");
        stage_.find("darkPanel").setPosition(kDarkParked);
        if (faceupRound) {
            hide(Dialog::OrderUp);
            // showTrumpSelectionMsg laid one suit's picture on the panel; parking all four clears
            // it whichever it was.
            for (const char* tag : {"heart", "spade", "diamond", "club"}) {
                park(tag);
            }
        } else {
            hide(Dialog::NameSuit);
        }
        whoNext();
    }
}
