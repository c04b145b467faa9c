#include <array>
#include <cstddef>

#include "stage/parking.h"
#include "stage/stage.h"
#include "table/game_manager.h"
#include "table/seats.h"

namespace {

// A lit plate: the turn marker's gold, its name dark on it.
constexpr stage::Color kLitPlate{255, 214, 90, 235};
constexpr stage::Color kLitName{24, 24, 28, 255};

}  // namespace

int GameManager::actingSeat() const {
    // Nobody acts while a finished trick is on show or the hand is over: the trick's last
    // card has left its hand, and the winner leads only once the trick is collected.
    if (trickOnTable() || LevelOver || GameOver) {
        return 0;
    }
    // The user while a question of the user's is open, the dealer while it gives up a card
    // for the turned one, else the seat in turn.
    if (swapOn || isShown(Dialog::OrderUp) || isShown(Dialog::NameSuit) || isShown(Dialog::Alone)) {
        return 1;
    }
    if (!trump.empty() && !faceupSwapped) {
        return dealerSeat();
    }
    return turn;
}

void GameManager::findMarkers() {
    for (int seat = 1; seat <= 4; ++seat) {
        const auto i = static_cast<std::size_t>(seat - 1);
        plates_[i] = &stage_.find(seatFields(seat).marker);
        plateLook_[i] = {plates_[i]->color, plates_[i]->textStyle.color};
    }
    handGlow_ = stage_.has("handGlow") ? &stage_.find("handGlow") : nullptr;
}

void GameManager::showMarkers() {
    if (waitMarker_ == nullptr) {
        return;
    }
    const int acting = actingSeat();
    waitMarker_->setPosition(acting == 0 ? kParked : waitPos[static_cast<std::size_t>(acting - 1)]);
    dealerMark_->setPosition(dealerPos[static_cast<std::size_t>(dealerSeat() - 1)]);
    // The plate of the seat that must act is lit, not only marked by the disc.
    for (std::size_t i = 0; i < 4; ++i) {
        const bool lit = static_cast<int>(i) + 1 == acting;
        plates_[i]->color = lit ? kLitPlate : plateLook_[i].plate;
        plates_[i]->textStyle.color = lit ? kLitName : plateLook_[i].name;
    }
    // When a card of the user's is due, the user's row is lit too.
    if (handGlow_ != nullptr) {
        handGlow_->setPosition(acting == 1 && userMustPlay() ? userRowMiddle() : kParked);
    }
}

stage::Vec2 GameManager::userRowMiddle() const {
    stage::Vec2 sum;
    for (std::size_t slot = 0; slot < 5; ++slot) {
        sum = sum + fixPositions[slot];
    }
    return sum * 0.2f;
}
