/*
 * Finds the one question the user must answer now by testing the table's dialogs and flags in
 * order of precedence and returning the first that holds.
 */
#include "table/user_question.h"

#include "table/game_manager.h"

UserQuestion openQuestion(const GameManager& t) {
    if (t.isShown(Dialog::Offer)) {
        return UserQuestion::Offer;
    }
    if (t.GameOver || (t.LevelOver && t.isShown(Dialog::HandOver))) {
        return UserQuestion::NextHand;
    }
    if (t.isShown(Dialog::NoTrump)) {
        return UserQuestion::DealAgain;
    }
    if (t.isShown(Dialog::OrderUp)) {
        return UserQuestion::OrderUp;
    }
    if (t.isShown(Dialog::NameSuit)) {
        return UserQuestion::NameSuit;
    }
    if (t.swapOn) {
        return UserQuestion::GiveUp;
    }
    if (t.isShown(Dialog::Alone)) {
        return UserQuestion::Alone;
    }
    // A full trick on show already has a winner, so no card is due even while the turn is still
    // the user's.
    if (t.dealDone && t.turn == 1 && !t.LevelOver && t.trickWinner() == 0) {
        return UserQuestion::Play;
    }
    return UserQuestion::None;
}
