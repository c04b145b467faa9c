/*
 * Takes the table's layout from objects placed on the stage: start() notes where each marker
 * stands, then parks it out of sight. It also keeps pointers that other methods use without
 * looking them up, such as the badges resetHand() switches off, so it must run before them. Last
 * it hooks up keys and taps.
 */
#include <cmath>
#include <string>

#include "shell/floating_text.h"
#include "stage/stage.h"
#include "table/game_manager.h"
#include "table/trick_row.h"

void GameManager::start() {
    scrW = stage_.width();
    scrH = stage_.height();

    const char* waits[] = {"w1", "w2", "w3", "w4"};
    // Each position is read before park() moves its marker away.
    for (std::size_t i = 0; i < 4; ++i) {
        waitPos[i] = stage_.find(waits[i]).position();
        park(waits[i]);
    }
    const char* dealerSpots[] = {"dl1", "dl2", "dl3", "dl4"};
    for (std::size_t i = 0; i < 4; ++i) {
        dealerPos[i] = stage_.find(dealerSpots[i]).position();
        park(dealerSpots[i]);
    }
    askPos = stage_.find("askSpot").position();
    park("askSpot");
    trumpPos = stage_.find("diamond").position();
    park("diamond");
    park("PE");

    const int steps[] = {-110, -35, 35, 110};
    const char* designed[] = {"trick1", "trick2", "trick3", "trick4"};
    for (std::size_t i = 0; i < 4; ++i) {
        stackPos[i] = trickRowSpot(scrW, scrH, steps[i]);
        // A design other than the row across (the portrait one) places the trick itself.
        if (stage_.has(designed[i])) {
            stackPos[i] = stage_.find(designed[i]).position();
            park(designed[i]);
        }
    }

    findMarkers();
    waitMarker_ = &stage_.find("wait");
    dealerMark_ = &stage_.find("dealerMark");
    trumpChip_ = &stage_.find("trumpChip");
    soundSpeaker_ = &stage_.find("soundOffSpeaker");
    // Seats count from 1, so turn 3 takes waitPos[2].
    waitMarker_->setPosition(waitPos[static_cast<std::size_t>(turn - 1)]);
    audioSource = stage::SoundPlayer(stage_);

    // Slots 0 to 19 are the hands, five a seat; 20 to 23 are the pile.
    for (std::size_t i = 0; i < 24; ++i) {
        fixPositions[i] = cards[i].object().position();
    }
    // Spacing of the user's row: x of 100 and 160 would give 60.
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
    stage_.onKey = [this](stage::Key pressed) { key(pressed); };
    stage_.onChoose = [this](stage::StageObject& chosen) { return chooseObject(chosen); };

    // With optShown already set, the offer stays closed.
    if (!optShown) {
        adCtr = 0;
        optShown = true;
        show(Dialog::Offer);
    }
}
