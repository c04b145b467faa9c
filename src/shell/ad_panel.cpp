/*
 * Closes the offer by hiding its dialog and nothing more.
 */
#include "stage/stage.h"
#include "table/game_manager.h"

void GameManager::closeAdPanel() {
    hide(Dialog::Offer);
}
