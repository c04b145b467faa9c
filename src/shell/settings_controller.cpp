#include "shell/settings_controller.h"

#include <algorithm>
#include <iterator>

#include "stage/stage.h"

SettingsController::SettingsController(stage::Stage& stage, PlayerSettings& settings)
    : stage_(stage), settings_(settings), soundAudible_(stage.soundAudible()) {}

void SettingsController::tick() {
    if (stage_.soundAudible() != soundAudible_) {
        soundAudible_ = stage_.soundAudible();
        if (changed) {
            changed();
        }
    }
}

void SettingsController::toggle(bool PlayerSettings::*setting) {
    settings_.*setting = !(settings_.*setting);
    if (changed) {
        changed();
    }
}

void SettingsController::toggleSound() {
    toggle(&PlayerSettings::soundOn);
}

void SettingsController::setSpeed(float speed) {
    if (std::find(std::begin(kSpeeds), std::end(kSpeeds), speed) == std::end(kSpeeds)) {
        return;
    }
    settings_.speed = speed;
    if (changed) {
        changed();
    }
}

void SettingsController::toggleFourColourDeck() {
    toggle(&PlayerSettings::fourColourDeck);
    // The cards on this screen's preview repaint in the new colours at once.
    stage_.setDeckColours(settings_.fourColourDeck ? stage::DeckColours::Four
                                                   : stage::DeckColours::Two);
}

void SettingsController::toggleLargePrint() {
    toggle(&PlayerSettings::largePrint);
}

void SettingsController::toggleGroupTrumps() {
    toggle(&PlayerSettings::groupTrumps);
}

void SettingsController::back() {
    stage_.requestScreen("Menu");
}
