/*
 * Handles the user's part in making trump. showTrumpSelectionMsg opens the first-round question,
 * and setTrump takes the answer for either round. An answer is checked against the course, then
 * told to the observer and recorded, and only then changes the course, the dialogs and the badges.
 */
#include "stage/stage.h"
#include "table/game_manager.h"
#include "table/suits.h"
#include "table/table_observer.h"
#include "words/words.h"

void GameManager::showTrumpSelectionMsg() {
    show(Dialog::OrderUp);
    thinkWhileAsked(UserQuestion::OrderUp);
    if (const SuitFacts* suit = suitFacts(card(rules::kTurnedCard).suit())) {
        stage_.find(suit->picture).setPosition(stage_.find("msgPanel").position());
    }
}

void GameManager::setTrump(TrumpCall call) {
    const SuitFacts* named = suitByCall(call);
    // Copied before the course changes, since the pass branch still needs to know which round was
    // answered after course_.pass has run.
    const bool firstRound = faceupRound;
    // Only what the course takes now is an answer.
    const bool takes = call == TrumpCall::Pass      ? course_.mayPass(1)
                       : call == TrumpCall::OrderUp ? firstRound
                       : named != nullptr && !firstRound
                           ? rules::Suit(named->letter) != card(rules::kTurnedCard).suit()
                           : false;
    // A call that comes out of turn or does not fit the round leaves before anything is told or
    // recorded, so it cannot end up among the user's answers.
    if (course_.phase() != rules::Phase::Bidding || turn != 1 || !takes) {
        return;
    }
    const bool pass = call == TrumpCall::Pass;
    const bool order = call == TrumpCall::OrderUp;
    tell().bid(1, firstRound ? 1 : 2,
               pass    ? "pass"
               : order ? "order"
                       : "name",
               pass    ? ""
               : order ? std::string(card(rules::kTurnedCard).suit())
                       : named->letter);
    if (firstRound) {
        decided(UserQuestion::OrderUp, pass ? "pass" : "order");
    } else {
        decided(UserQuestion::NameSuit, pass ? "pass" : named->letter);
    }
    if (named != nullptr) {
        course_.nameSuit(1, named->letter);
        hide(Dialog::NameSuit);
        play(openSnd);
        showBadges(1);
        displayTrumpInPos(trump);
        // The answer about playing alone starts play, so that no card is played while the
        // question is open.
        askAlone();
        // displayTrumpInPos sorts the row only when trumps are grouped; this covers the other
        // setting too.
        sortMe();
        rearrangeMine();
    } else if (order) {
        course_.orderUp(1);
        displayTrumpInPos(trump);
        play(openSnd);
        hide(Dialog::OrderUp);
        showBadges(1);
        dealerSwapsTrump();
        sortMe();
        rearrangeMine();
    } else {
        course_.pass(1);
        popup(words::kPass, "me");
        if (firstRound) {
            hide(Dialog::OrderUp);
            // The turned suit's picture was laid on the panel when the question opened. An order
            // moves it to the trump spot, but a pass must clear it; parking all four saves working
            // out which one it was.
            for (const char* tag : {"heart", "spade", "diamond", "club"}) {
                park(tag);
            }
        } else {
            hide(Dialog::NameSuit);
        }
        whoNext();
    }
}
