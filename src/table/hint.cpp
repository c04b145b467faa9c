#include "rules/card_value.h"
#include "stage/stage.h"
#include "table/game_manager.h"
#include "table/suits.h"
#include "table/table_observer.h"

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
    // The card in the slot, and its name as the user's answer gives it.
    UserDecision suggested{asked, ""};
    auto cardIn = [&](int slot) {
        Card& c = card(myCardsList.at(static_cast<std::size_t>(slot)));
        suggested.answer = rules::cardName(c.cardValue());
        return &c.object();
    };
    // A button, and the answer it gives.
    auto button = [&](const char* tag, std::string answer) {
        suggested.answer = std::move(answer);
        return &stage_.find(tag);
    };
    stage::StageObject* target = nullptr;
    switch (asked) {
        case UserQuestion::OrderUp:
            target = hint_->ordersUp(view) ? button("orderUpBtn", "order")
                                           : button("orderPassBtn", "pass");
            break;
        case UserQuestion::NameSuit: {
            const std::string named = hint_->namesSuit(view);
            const SuitFacts* suit = suitFacts(named);
            target = suit != nullptr ? button(suit->button, named) : button("namePassBtn", "pass");
            break;
        }
        case UserQuestion::Alone:
            target = hint_->goesAlone(view) ? button("aloneBtn", "alone")
                                            : button("withPartnerBtn", "with partner");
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
    tell().hint(suggested);
}
