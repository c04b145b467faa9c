#include "stage/stage.h"
#include "table/game_manager.h"
#include "table/suits.h"

namespace {

rules::Question questionOf(UserQuestion asked) {
    switch (asked) {
        case UserQuestion::OrderUp:
            return rules::Question::OrderUp;
        case UserQuestion::NameSuit:
            return rules::Question::NameSuit;
        case UserQuestion::Alone:
            return rules::Question::GoAlone;
        case UserQuestion::GiveUp:
            return rules::Question::GiveUp;
        default:
            return rules::Question::Play;
    }
}

}  // namespace

void GameManager::showHint() {
    const UserQuestion asked = openQuestion();
    const bool cardAsked = asked == UserQuestion::Play || asked == UserQuestion::GiveUp;
    const bool questionAsked = asked == UserQuestion::OrderUp || asked == UserQuestion::NameSuit ||
                               asked == UserQuestion::Alone;
    if (!cardAsked && !questionAsked) {
        return;
    }
    if (!hint_) {
        hint_ = std::make_unique<ThinkingSeats>();
    }
    // Worked out over frames as a computer seat's answer is, and shown once it is known.
    stage_.startHoldable(hintWhenThought(asked, seatView(1)));
}

stage::Routine GameManager::hintWhenThought(UserQuestion asked, rules::SeatView view) {
    const rules::Question question = questionOf(asked);
    auto thought = [&] {
        return workThisFrame([&](int deals) { return hint_->thinkAbout(view, question, deals); });
    };
    while (!thought()) {
        co_await stage::nextFrame();
    }
    // The user may have answered while it was worked out: a hint of a question gone is none.
    if (openQuestion() != asked ||
        rules::positionSeed(seatView(1), question) != rules::positionSeed(view, question)) {
        co_return;
    }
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
