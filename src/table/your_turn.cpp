#include "rules/card_value.h"
#include "stage/stage.h"
#include "table/game_manager.h"
#include "table/timing.h"

void GameManager::userToPlay() {
    // A turn that comes at once after the user's own answer needs no telling; one after the
    // other seats have played may come while the user looks away.
    if (vibrate && stage_.playTime() - decidedAt >= timing::turnAfterWait) {
        stage_.vibrate(timing::turnBuzz);
    }
    if (playForcedCard && seatView(1).legal.size() == 1) {
        stage_.startHoldable(playForcedCardAfterPause(userDecisions.size()));
    }
}

stage::Routine GameManager::playForcedCardAfterPause(std::size_t answersBefore) {
    // Held with the table's play, so it waits out "Leave this game?" and the offer.
    co_await stage::waitSeconds(pace(timing::forcedCardPause));
    // The user may have played it by then (a tap, a key, a kept game's replay).
    if (!playForcedCard || userDecisions.size() != answersBefore ||
        openQuestion() != UserQuestion::Play) {
        co_return;
    }
    const rules::SlotList legal = seatView(1).legal;
    if (legal.size() != 1) {
        co_return;
    }
    // The same one way in as a tap, so that the answer is kept and replayed like one.
    chooseCard(myCardsList.at(static_cast<std::size_t>(legal[0])));
}
