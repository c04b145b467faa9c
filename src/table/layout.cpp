#include <cmath>
#include <string>

#include "shell/floating_text.h"
#include "stage/stage.h"
#include "table/game_manager.h"
#include "table/parking.h"

namespace {
// The trick spots lie in a row across the middle; integer arithmetic, truncating.
stage::Vec2 trickSpot(int scrW, int scrH, int step) {
    return {static_cast<float>((scrW * step) / 800 + scrW / 2), static_cast<float>(scrH / 2)};
}
}  // namespace

void GameManager::start() {
    scrW = stage_.width();
    scrH = stage_.height();
    stage_.find("darkPanel").setPosition(kDarkParked);

    const char* waits[] = {"w1", "w2", "w3", "w4"};
    for (std::size_t i = 0; i < 4; ++i) {
        waitPos[i] = stage_.find(waits[i]).position();
        park(waits[i]);
    }
    trumpPos = stage_.find("diamond").position();
    park("diamond");
    park("PE");

    const int steps[] = {-110, -35, 35, 110};
    for (std::size_t i = 0; i < 4; ++i) {
        stackPos[i] = trickSpot(scrW, scrH, steps[i]);
    }

    waitMarker_ = &stage_.find("wait");
    waitMarker_->setPosition(waitPos[static_cast<std::size_t>(turn - 1)]);
    audioSource = stage::SoundPlayer(stage_);

    for (std::size_t i = 0; i < 24; ++i) {
        fixPositions[i] = cards[i].object().position();
    }
    gap = std::abs(fixPositions[0].x - fixPositions[1].x);

    hide(Dialog::OrderUp);
    hide(Dialog::Offer);

    m1 = &stage_.find("m1");
    m2 = &stage_.find("m2");
    d1 = &stage_.find("d1");
    d2 = &stage_.find("d2");
    for (stage::StageObject* badge : {m1, m2, d1, d2}) {
        badge->active = false;
    }

    floatingText_.Initialize(stage_);

    if (!optShown) {
        adCtr = 0;
        optShown = true;
        show(Dialog::Offer);
    }
}
