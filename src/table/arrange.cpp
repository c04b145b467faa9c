#include "stage/stage.h"
#include "table/game_manager.h"
#include "table/seats.h"

void GameManager::sortMe() {
    // Printed suit and rank; trump plays no part in the order of the row unless the player
    // asked for the trumps grouped, which then come first, highest first.
    course_.sortHand(groupTrumps);
    if (course_.sitsOut(1)) {
        return;  // the partner plays alone: the row has gone
    }
    for (std::size_t l = 0; l < 5; ++l) {
        card(myCardsList[l]).object().setPosition(fixPositions[l]);
    }
}

void GameManager::rearrangeMine() {
    // Each card played moves the row's start half a gap right, so it stays centred.
    int a = 0;
    for (std::size_t i = 0; i < 5; ++i) {
        const int index = myCardsList.at(i);
        if (index == kPlayed) {
            continue;
        }
        const float x = fixPositions[0].x + gap * static_cast<float>(5 - myCardCtr) * 0.5f +
                        gap * static_cast<float>(a);
        card(index).object().setPosition({x, fixPositions[0].y});
        ++a;
    }
}

void GameManager::rearrangeComputerSeat(int seat) {
    const SeatFields& f = seatFields(seat);
    const rules::HandList& hand = seatState(f.seat).cardsList;
    const int n = seatState(f.seat).cardCtr;
    const stage::Vec2 base = fixPositions[static_cast<std::size_t>(f.firstSlot)];
    const int spacing = (15 * scrW) / 1280;
    const int shift = ((5 - n) * ((15 * scrW) / f.centringDivisor)) / 2;
    int a = 0;
    for (std::size_t i = 0; i < 5; ++i) {
        const int index = hand.at(i);
        if (index == kPlayed) {
            continue;
        }
        stage::StageObject& object = card(index).object();
        object.setPosition(
            {base.x + static_cast<float>(shift) + static_cast<float>(a * spacing), base.y});
        // Each card lies over the one before it.
        stage_.raiseToTop(object);
        ++a;
    }
}
