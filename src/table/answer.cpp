/*
 * Tells which question the table is waiting on and carries out a decision on one. openQuestion
 * derives it afresh from the open dialogs and the play state, and the first match wins, so the
 * order of its tests matters. answer passes the decision to the method that acts on its kind of
 * question.
 */
#include "rules/card_value.h"
#include "table/game_manager.h"
#include "trump/suits.h"

UserQuestion GameManager::openQuestion() const {
    if (isShown(Dialog::Offer)) {
        return UserQuestion::Offer;
    }
    if (GameOver || (LevelOver && isShown(Dialog::HandOver))) {
        return UserQuestion::NextHand;
    }
    if (isShown(Dialog::NoTrump)) {
        return UserQuestion::DealAgain;
    }
    if (isShown(Dialog::OrderUp)) {
        return UserQuestion::OrderUp;
    }
    if (isShown(Dialog::NameSuit)) {
        return UserQuestion::NameSuit;
    }
    // Tested before Alone and Play, so a pending give-up takes precedence over both.
    if (swapOn) {
        return UserQuestion::GiveUp;
    }
    if (isShown(Dialog::Alone)) {
        return UserQuestion::Alone;
    }
    if (dealDone && turn == 1 && !LevelOver && trickWinner() == 0) {
        return UserQuestion::Play;
    }
    return UserQuestion::None;
}

// Returns whether the handler added to userDecisions, found by comparing its size before and
// after.
bool GameManager::answer(const UserDecision& d) {
    const std::size_t before = userDecisions.size();
    switch (d.question) {
        case UserQuestion::Offer:
            if (d.answer == "watched") {
                adShown = true;
            }
            closeAdPanel();
            break;
        case UserQuestion::NextHand:
            handleLO();
            break;
        case UserQuestion::DealAgain:
            dealAgain();
            break;
        case UserQuestion::OrderUp:
            setTrump(d.answer == "order" ? TrumpCall::OrderUp : TrumpCall::Pass);
            break;
        case UserQuestion::NameSuit: {
            const SuitFacts* suit = suitFacts(d.answer);
            // A name that suitFacts does not know gives null and counts as a pass.
            setTrump(suit != nullptr ? suit->call : TrumpCall::Pass);
            break;
        }
        case UserQuestion::GiveUp:
        case UserQuestion::Play: {
            // A card by its name, wherever it stands in the row.
            const int value = cards::cardNamed(d.answer);
            // If no card has this value, handleCards is not called and the result is false.
            for (int i = 0; i < 24; ++i) {
                if (card(i).cardValue() == value) {
                    handleCards(i);
                    break;
                }
            }
            break;
        }
        case UserQuestion::Alone:
            playAlone(d.answer == "alone");
            break;
        case UserQuestion::None:
            break;
    }
    return userDecisions.size() != before;
}
