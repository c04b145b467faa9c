/*
 * Turns the user's open question into a suggestion. What seat 1 knows is captured when the hint is
 * asked, worked on by hint_ in per-frame shares, and compared with the table again before anything
 * is shown. The outcome then goes two ways: the card or button is highlighted, and the same
 * answer, worded as a UserDecision, goes to the observer. Nothing here calls answer(), so the
 * choice stays with the user.
 */
#include "rules/card_value.h"
#include "stage/stage.h"
#include "table/game_manager.h"
#include "table/suits.h"
#include "table/table_observer.h"

namespace {

// The default stands for Play: showHint lets only the five askable questions through, so no other
// value reaches it from there.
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
    // Kept apart from strongSeats_, so a hint works whoever sits at seats 2 to 4.
    if (!hint_) {
        hint_ = std::make_unique<ThinkingSeats>();
    }
    // Worked out over frames as a computer seat's answer is, and shown once it is known.
    stage_.startHoldable(hintWhenThought(asked, seatView(1)));
}

stage::Routine GameManager::hintWhenThought(UserQuestion asked, rules::SeatView view) {
    const rules::Question question = questionOf(asked);
    // Capturing by reference holds across the waits because view and question live in the
    // routine's own frame.
    auto thought = [&] {
        return workThisFrame([&](int deals) { return hint_->thinkAbout(view, question, deals); });
    };
    while (!thought()) {
        co_await stage::nextFrame();
    }
    // The user may have answered while it was worked out: a hint of a question gone is none.
    if (openQuestion() != asked ||
        rules::positionSeed(seatView(1), question) != rules::positionSeed(view, question)) {
        // The kind of question alone is not enough: Play may be open again a trick later, with
        // another position behind it.
        co_return;
    }
    // The card in the slot, and its name as the user's answer gives it.
    UserDecision suggested{asked, ""};
    // Goes from hand slot to card object to this hand's value; the slot must still hold a card, as
    // kPlayed is no card index.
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
            // A name without suit facts counts as a pass.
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
