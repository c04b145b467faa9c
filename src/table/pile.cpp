#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "stage/parking.h"
#include "stage/stage.h"
#include "table/game_manager.h"

void GameManager::putPileAway() {
    // Once play has begun, the undealt cards and the turned-down card leave the table, so that
    // nothing but the hands and the trick looks like cards in play. The next deal gathers
    // them again.
    const rules::Phase phase = course_.phase();
    if ((phase != rules::Phase::Playing && phase != rules::Phase::TrickDone) || swapOn ||
        !faceupSwapped) {
        return;
    }
    std::array<bool, 24> inPlay{};
    for (const rules::CourseSeat& seat : state_.seats) {
        for (std::size_t slot = 0; slot < 5; ++slot) {
            const int c = seat.cardsList.at(slot);
            if (c >= 0 && c < 24) {
                inPlay[static_cast<std::size_t>(c)] = true;
            }
        }
    }
    // The tricks of this hand: the ones taken and the one under way.
    const auto under = static_cast<std::size_t>(std::clamp(state_.tricksPlayed, 0, 4));
    for (std::size_t k = 0; k <= under; ++k) {
        for (const int c : state_.tricks.at(k).cards) {
            if (c >= 0 && c < 24) {
                inPlay[static_cast<std::size_t>(c)] = true;
            }
        }
    }
    // On the pile: within a card's width of a pile slot (the deal lays each card a little
    // aside of its slot).
    auto onPile = [this](stage::Vec2 at) {
        const float near = cards[20].object().size.x;
        return std::any_of(fixPositions.begin() + 20, fixPositions.end(), [&](stage::Vec2 slot) {
            return std::abs(at.x - slot.x) < near && std::abs(at.y - slot.y) < near;
        });
    };
    for (std::size_t i = 0; i < 24; ++i) {
        // A card still gliding to the pile (the dealer's discard, a partner's cards as it goes
        // out) goes once it lies there.
        stage::StageObject& o = cards[i].object();
        if (!inPlay[i] && onPile(o.position()) && glideUnderWay(static_cast<int>(i)) == nullptr) {
            o.setPosition(kParked);
        }
    }
}
