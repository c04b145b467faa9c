#include "rules/turns.h"
#include "stage/stage.h"
#include "table/game_manager.h"
#include "trump/suits.h"

void GameManager::whoNext() {
    if (LevelOver || GameOver) {
        return;
    }
    if (rules::nobodyMadeTrump(passCtr)) {
        // Nobody made trump: the user's tap on the panel redeals.
        show(Dialog::NoTrump);
        return;
    }
    if (!trump.empty()) {
        nextInTrick();
        return;
    }
    Card& turned = card(23);
    auto turnDown = [&] {
        turned.state = Card::kFaceDown;
        turned.flipCard();
        faceupRound = false;
    };
    if (turn < 1 || turn > 4) {
        return;
    }
    turn = rules::nextBidder(turn);
    if (turn != 1) {
        // The computer seat decides only after its pause, so it already sees the second round.
        stage_.start(aiToChooseTrump());
        if (rules::secondRound(passCtr)) {
            turnDown();
        }
    } else {
        play(turnSnd);
        if (rules::secondRound(passCtr)) {
            turnDown();
            show(Dialog::NameSuit);
            // The turned-down suit cannot be named by the user.
            if (const SuitFacts* suit = suitFacts(turned.suit())) {
                stage_.find(suit->button).interactable = false;
            }
        } else if (faceupRound) {
            showTrumpSelectionMsg();
        }
    }
}
