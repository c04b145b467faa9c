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
            park("swapCardMsg");
            if (maker == 1 && !choiceAlone) {
                showDialog("alonePanel");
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
    if (observer != nullptr) {
        observer->play(1, i);
    }
    myThrow = i;
    play(table);
    stage_.start(MoveTo(i, stackPos[0], pace(timing::userCardGlide), Card::kFaceUp));
    myCardsList[slot] = kPlayed;
    if (turner == 1 || turner == 3 || turner == 4) {
        turn = 2;
        stage_.start(playNow());
    } else if (turner == 2) {
        checkHand();
    }
    --myCardCtr;
    rearrangeMine();
}

bool GameManager::checkMyDeck(int sel) {
    if (turner < 2) {
        play(error);
        return false;
    }
    // The led card; the partner of a user playing alone never leads.
    const int led = turner == 2   ? ai1Throw
                    : turner == 3 ? (meAlone ? kNoCard : ai2Throw)
                                  : ai3Throw;
    if (led == kNoCard) {
        return true;
    }
    // Suits are the printed ones here: a led jack of trump's colour asks for its own suit.
    const std::string& ledSuit = card(led).suit();
    bool canFollow = false;
    for (std::size_t k = 0; k < 5; ++k) {
        const int index = myCardsList.at(k);
        canFollow = canFollow || (index != kPlayed && card(index).suit() == ledSuit);
    }
    if (!meAlone) {
        stage_.log("3333333333333333333333333333333 " + std::to_string(turner));
    }
    if (!canFollow || card(sel).suit() == ledSuit) {
        return true;
    }
    play(error);
    return false;
}

void GameManager::throwMe(int no) {
    int seat = 0;
    if (turn >= 2 && turn <= 4) {
        seat = turn;
    } else if (!faceupSwapped && dealerSeat() != 1) {
        seat = dealerSeat();
    } else {
        return;
    }
    const SeatFields& f = seatFields(seat);
    int& onTable = seat == 2 ? ai1Throw : seat == 3 ? ai2Throw : ai3Throw;
    Card& c = card(no);
    onTable = no;
    if (faceupSwapped) {
        if (observer != nullptr) {
            observer->play(seat, no);
        }
        c.state = Card::kFaceUp;
        c.flipCard();
        play(table);
        stage_.start(MoveTo(no, stackPos[static_cast<std::size_t>(seat - 1)],
                            pace(timing::computerCardGlide), Card::kFaceUp));
        stage_.raiseToTop(c.object());
        std::vector<int>& hand = this->*f.cardsList;
        for (std::size_t slot = 0; slot < 5; ++slot) {
            if (hand.at(slot) == no) {
                hand[slot] = kPlayed;
                --(this->*f.cardCtr);
                rearrangeComputerSeat(seat);
            }
        }
        return;
    }
    // The dealer's discard: seats 2 and 3 give it up in silence.
    if (seat == 4) {
        play(table);
    }
    c.state = Card::kFaceDown;
    c.flipCard();
    stage_.start(
        MoveTo(no, card(22).object().position(), pace(timing::discardGlide), Card::kFaceDown));
    faceupSwapped = true;
}
