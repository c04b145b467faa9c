/*
 * Applies option choices to the shared settings and tells the screen to repaint. Taps on switches
 * go through choose as well, so both kinds of row get the same range check and notification, while
 * tick watches the stage's sound state.
 */
#include "shell/settings_controller.h"

#include "app/settings_rows.h"
#include "stage/stage.h"

SettingsController::SettingsController(stage::Stage& stage, PlayerSettings& settings)
    : stage_(stage), settings_(settings), soundAudible_(stage.soundAudible()) {}

void SettingsController::tick() {
    if (everyFrame) {
        everyFrame();
    }
    // Compared with the last state seen, so `changed` runs once per switch, not at every frame.
    if (stage_.soundAudible() != soundAudible_) {
        soundAudible_ = stage_.soundAudible();
        if (changed) {
            changed();
        }
    }
}

void SettingsController::choose(const SettingRow& row, std::size_t option) {
    if (option >= row.options.size()) {
        return;
    }
    // Must come before the deck colours are set, as they are read back from the settings.
    row.choose(settings_, option);
    // The aces on this screen repaint in the cards' colours at once.
    stage_.setDeckColours(settings_.fourColourDeck ? stage::DeckColours::Four
                                                   : stage::DeckColours::Two);
    if (changed) {
        changed();
    }
}

void SettingsController::turnOver(const SettingRow& row) {
    if (row.control != SettingRow::Control::Switch) {
        return;  // a choice has no other side to turn to
    }
    choose(row, row.chosen(settings_) == 1 ? 0 : 1);
}

void SettingsController::back() {
    stage_.requestScreen("Menu");
}
