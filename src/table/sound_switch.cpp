#include "stage/parking.h"
#include "stage/stage.h"
#include "table/game_manager.h"

// The two sound buttons take turns at one spot.

void GameManager::handleSoundOff() {
    isSoundOn = false;
    const stage::Vec2 spot = stage_.find("soundOff").position();
    park("soundOff");
    stage_.find("soundON").setPosition(spot);
}

void GameManager::handleSoundOn() {
    isSoundOn = true;
    const stage::Vec2 spot = stage_.find("soundON").position();
    park("soundON");
    stage_.find("soundOff").setPosition(spot);
}

void GameManager::showSoundState() {
    // "soundOff" stands only while the switch is on; "soundON", which stands while it is off,
    // is always struck through.
    soundSpeaker_->sprite.index =
        stage_.soundAudible() ? stage::kSpeakerSounding : stage::kSpeakerSilent;
}
