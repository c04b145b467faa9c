#include "table/game_manager.h"

#include <stdexcept>

#include "shell/floating_text.h"
#include "stage/stage.h"
#include "table/parking.h"

GameManager::GameManager(stage::Stage& stage, FloatingTextController& floatingText)
    : stage_(stage), floatingText_(floatingText) {
    for (int i = 0; i < 24; ++i) {
        oDeck[static_cast<std::size_t>(i)] = i + 1;
        cardFace[static_cast<std::size_t>(i)] = {stage::SpriteKind::CardFace, i + 1};
    }
    cardBack = {stage::SpriteKind::CardBack, 0};
}

stage::Sprite GameManager::getCardFace(int i) const {
    if (i < 1 || i > 24) {
        throw std::out_of_range("no face picture for card value " + std::to_string(i));
    }
    return cardFace[static_cast<std::size_t>(i - 1)];
}

int GameManager::dealerSeat() const {
    if (ai1Dealing) {
        return 2;
    }
    if (ai2Dealing) {
        return 3;
    }
    if (ai3Dealing) {
        return 4;
    }
    return 1;
}

void GameManager::play(stage::SoundId clip) {
    if (isSoundOn) {
        audioSource.PlayOneShot(clip, kVolume);
    }
}

void GameManager::park(const char* tag) {
    stage_.find(tag).setPosition(kParked);
}

void GameManager::showDialog(const char* tag) {
    stage_.find("darkPanel").setPosition(centre());
    stage_.find(tag).setPosition(centre());
}

void GameManager::popup(const std::string& text, const char* tag) {
    floatingText_.CreateFloatingText(text, stage_.find(tag));
}
