#include "stage/stage.h"
#include "table/game_manager.h"
#include "table/suits.h"

void GameManager::showHint() {
    const UserQuestion asked = openQuestion();
    const bool cardAsked = asked == UserQuestion::Play || asked == UserQuestion::GiveUp;
    const bool questionAsked = asked == UserQuestion::OrderUp || asked == UserQuestion::NameSuit ||
                               asked == UserQuestion::Alone;
    if (!cardAsked && !questionAsked) {
        return;
    }
    if (!hint_) {
        hint_ = std::make_unique<rules::StrongSeat>();
    }
    const rules::SeatView view = seatView(1);
    auto cardIn = [&](int slot) {
        return &card(myCardsList.at(static_cast<std::size_t>(slot))).object();
    };
    stage::StageObject* target = nullptr;
    switch (asked) {
        case UserQuestion::OrderUp:
            target = &stage_.find(hint_->ordersUp(view) ? "orderUpBtn" : "orderPassBtn");
            break;
        case UserQuestion::NameSuit: {
            const SuitFacts* suit = suitFacts(hint_->namesSuit(view));
            target = &stage_.find(suit != nullptr ? suit->button : "namePassBtn");
            break;
        }
        case UserQuestion::Alone:
            target = &stage_.find(hint_->goesAlone(view) ? "aloneBtn" : "withPartnerBtn");
            break;
        case UserQuestion::GiveUp:
            target = cardIn(hint_->givesUp(view));
            break;
        case UserQuestion::Play:
            target = cardIn(hint_->plays(view));
            break;
        default:
            break;
    }
    highlight(target);
}
