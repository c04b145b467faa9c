#include "rules/card_value.h"
#include "rules/legal.h"
#include "stage/stage.h"
#include "table/game_manager.h"
#include "table/parking.h"
#include "table/seats.h"
#include "table/table_observer.h"
#include "table/timing.h"

void GameManager::handleCards(int i) {
    if (i < 0 || i >= 24) {
        return;
    }
    if (swapOn) {
        // The user deals and gives up the tapped card of the hand for the turned card.
        for (std::size_t k = 0; k < 5; ++k) {
            if (myCardsList.at(k) != i || card(i).state != Card::kFaceUp) {
                continue;
            }
            decided(UserQuestion::GiveUp, cards::cardName(card(i).cardValue()));
            if (observer != nullptr) {
                observer->discard(1, i);
            }
            myThrow = i;
            play(table);
            stage_.start(MoveToDiscard(23, card(i).object().position(), pace(timing::userTakeUp),
                                       Card::kFaceUp, static_cast<int>(k)));
            stage_.start(
                MoveTo(i, card(22).object().position(), pace(timing::discardGlide), Card::kFaceUp));
            swapOn = false;
            hide(Dialog::GiveUp);
            if (maker == 1 && !choiceAlone) {
                show(Dialog::Alone);
            }
            break;
        }
    }
    // A trick that the user's card completed stays the user's turn until it is collected;
    // taps then play nothing.
    if (!dealDone || turn != 1 || GameOver || LevelOver || trickOnTable()) {
        return;
    }
    std::size_t slot = 5;
    for (std::size_t k = 0; k < 5; ++k) {
        if (myCardsList.at(k) == i && card(i).state == Card::kFaceUp) {
            if (turner == 1 || checkMyDeck(i)) {
                slot = k;
            }
            break;
        }
    }
    if (slot == 5) {
        rearrangeMine();
        return;
    }
    decided(UserQuestion::Play, cards::cardName(card(i).cardValue()));
    if (observer != nullptr) {
        observer->play(1, i);
    }
    myThrow = i;
    play(table);
    stage_.start(MoveTo(i, stackPos[0], pace(timing::userCardGlide), Card::kFaceUp));
    myCardsList[slot] = kPlayed;
    nextInTrick();
    --myCardCtr;
    rearrangeMine();
}

bool GameManager::checkMyDeck(int sel) {
    if (turner < 2) {
        play(error);
        return false;
    }
    const rules::SeatView view = seatView(1);
    if (view.led.empty()) {
        return true;  // nothing to follow: the partner of a user playing alone never leads
    }
    if (!meAlone) {
        stage_.log("3333333333333333333333333333333 " + std::to_string(turner));
    }
    for (int slot = 0; slot < 5; ++slot) {
        if (view.hand.entries[static_cast<std::size_t>(slot)] == sel &&
            rules::mayPlay(view.hand, view.led, slot)) {
            return true;
        }
    }
    play(error);
    return false;
}
