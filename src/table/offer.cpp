/*
 * Closes the offer, recording an answer only if it was open.
 */
#include "stage/stage.h"
#include "table/game_manager.h"

void GameManager::closeAdPanel() {
    if (isShown(Dialog::Offer)) {
        decided(UserQuestion::Offer, adShown ? "watched" : "no thanks");
    }
    hide(Dialog::Offer);
}
