#include "stage/stage.h"
#include "table/game_manager.h"
#include "table/timing.h"
#include "trump/suits.h"

void GameManager::whoNext() {
    if (LevelOver || GameOver) {
        return;
    }
    if (passCtr >= 8) {
        // Nobody made trump: the user's tap on the panel redeals.
        showDialog("noTrumpPanel");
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
    if (turn >= 1 && turn <= 3) {
        ++turn;
        // The computer seat decides only after its pause, so it already sees the second round.
        stage_.start(aiToChooseTrump());
        if (passCtr >= 4) {
            turnDown();
        }
    } else if (turn == 4) {
        turn = 1;
        play(turnSnd);
        if (passCtr >= 4) {
            turnDown();
            showDialog("trumpPanel");
            // The turned-down suit cannot be named by the user.
            if (const SuitFacts* suit = suitFacts(turned.suit())) {
                stage_.find(suit->button).interactable = false;
            }
        } else if (faceupRound) {
            showTrumpSelectionMsg();
        }
    }
}

void GameManager::startPlay() {
    if (ai1Dealing) {
        // The partner sits out when the user plays alone, so seat 4 leads in seat 3's stead.
        turn = turner = meAlone ? 4 : 3;
        stage_.start(playNow());
    } else if (ai2Dealing) {
        turn = turner = 4;
        stage_.start(playNow());
    } else if (ai3Dealing) {
        turn = turner = 1;
    } else {
        turn = turner = 2;
        stage_.start(playNow());
    }
    faceupSwapped = true;
    dealDone = true;
}

void GameManager::nextInTrick() {
    if (turner < 1 || turner > 4 || turn < 2 || turn > 4) {
        return;
    }
    int next = turn % 4 + 1;
    // The partner of a user playing alone sits out.
    if (meAlone && next == 3 && turner != 3) {
        next = 4;
    }
    if (next == turner) {
        checkHand();
    } else if (next == 1) {
        turn = 1;  // the user's tap goes on
    } else {
        turn = next;
        stage_.start(playNow());
    }
}

void GameManager::resetTurn() {
    const int seat = isAi1Hand ? 2 : isAi2Hand ? 3 : isAi3Hand ? 4 : isMyHand ? 1 : 0;
    if (seat != 0) {
        turn = turner = seat;
    }
}

stage::Routine GameManager::hangOnforFewSeconds() {
    co_await stage::waitSeconds(pace(timing::trickOnShow));
    clearMeNow();
}

stage::Routine GameManager::playNow() {
    co_await stage::waitSeconds(pace(timing::computerPlays));
    playAI();
}
