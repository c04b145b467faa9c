#include "stage/stage.h"
#include "table/game_manager.h"
#include "trump/suits.h"

void GameManager::whoNext() {
    switch (course_.phase()) {
        case rules::Phase::NoTrump:
            // Nobody made trump: the user's tap on the panel redeals.
            show(Dialog::NoTrump);
            return;
        case rules::Phase::Playing:
            // The user's tap plays the user's card.
            if (turn != 1) {
                stage_.startHoldable(playNow());
            }
            return;
        case rules::Phase::TrickDone:
            checkHand();
            return;
        case rules::Phase::Bidding:
            break;
        default:
            return;
    }
    Card& turned = card(rules::kTurnedCard);
    auto turnDown = [&] {
        turned.state = Card::kFaceDown;
        turned.flipCard();
    };
    if (turn != 1) {
        // The computer seat decides only after its pause, so it already sees the second round.
        stage_.startHoldable(aiToChooseTrump());
        if (!faceupRound) {
            turnDown();
        }
    } else {
        play(turnSnd);
        if (!faceupRound) {
            turnDown();
            show(Dialog::NameSuit);
            // The turned-down suit cannot be named by the user, nor may a dealer who must name
            // pass.
            if (const SuitFacts* suit = suitFacts(turned.suit())) {
                stage_.find(suit->button).interactable = false;
            }
            stage_.find("namePassBtn").interactable = course_.mayPass(1);
        } else {
            showTrumpSelectionMsg();
        }
    }
}
