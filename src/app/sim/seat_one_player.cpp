/*
 * Turns the state of the menu or table into one action for seat 1. decide() picks it, pairing a
 * handler with the object a finger would tap; act() calls the handler, while nextTap() only
 * reports where the object is. The built-in player is kept for as long as the visit number stays
 * the same, and nextTap() also remembers its last target so that an open question is not decided
 * twice.
 */
#include "app/sim/seat_one_player.h"

#include "app/app.h"
#include "app/sim/built_in_player.h"
#include "rules/card_value.h"
#include "stage/parking.h"
#include "stage/stage.h"
#include "table/game_manager.h"
#include "table/suits.h"
#include "table/user_question.h"

bool SeatOnePlayer::act(App& app) {
    const auto decision = decide(app);
    if (!decision) {
        return false;
    }
    // The handler refers to the table or stage it was made from, so it is run at once and not
    // stored.
    decision->handler();
    return true;
}

std::optional<stage::Vec2> SeatOnePlayer::nextTap(App& app) {
    GameManager* table = app.table();
    // The visit is compared before the target is used, since the pointer belongs to that table.
    // The answer count tells two questions of the same kind apart: a second Play after one more
    // answer is a new question and gets a new pick.
    if (table != nullptr && pointed_ && pointed_->visit == app.visit() &&
        pointed_->answersBefore == table->userDecisions.size() &&
        pointed_->question == table->openQuestion()) {
        // Still unanswered: the same object again, a card wherever its first tap raised it.
        return pointed_->target->position();
    }
    // Forgotten before deciding, so that no return below leaves a target from an earlier question.
    pointed_.reset();
    const auto decision = decide(app);
    if (!decision || decision->target == nullptr) {
        return std::nullopt;
    }
    if (table != nullptr && table->openQuestion() != UserQuestion::None) {
        pointed_ = Pointed{app.visit(), table->userDecisions.size(), table->openQuestion(),
                           decision->target};
    }
    return decision->target->position();
}

// Not a mere query: a Play question draws from the game's random stream, so asking twice can pick
// another card and shifts the later draws.
std::optional<SeatOnePlayer::Decision> SeatOnePlayer::decide(App& app) {
    GameManager* table = app.table();
    if (table == nullptr) {
        // The menu: play again, a new game though one is kept; the help screen: back to the
        // menu.
        stage::Stage& s = app.stage();
        // Looked at before the play button, so an open panel is answered first. While taps are
        // pending neither branch acts, which keeps a second tap from being queued.
        if (s.has("newGamePanel") && s.find("newGamePanel").position() != kParked &&
            !s.tapsPending()) {
            const stage::StageObject* yes = &s.find("newGameBtn");
            return Decision{[&s, yes] { s.queueTap(yes->position()); }, yes};
        }
        for (const char* tag : {"playBtn", "backBtn"}) {
            if (s.has(tag) && !s.tapsPending()) {
                stage::StageObject& b = s.find(tag);
                return Decision{[&s, &b] { s.queueTap(b.position()); }, &b};
            }
        }
        return std::nullopt;
    }
    GameManager& t = *table;
    // visit_ starts at 0, so the first table's visit number has to differ from it for player_ to
    // exist when it is used below.
    if (visit_ != app.visit()) {
        // A new table: its own game random stream draws the player's cards.
        visit_ = app.visit();
        stage::Stage* stage = &t.stageRef();
        player_.emplace([stage](int n) { return stage->randomRange(0, n); });
    }
    BuiltInPlayer& me = *player_;
    stage::Stage& s = t.stageRef();
    // The answer, given through the table's one way in, and what a finger would tap for it.
    auto answer = [&t](UserQuestion q, std::string a, const stage::StageObject* target) {
        return Decision{[&t, d = UserDecision{q, std::move(a)}] { t.answer(d); }, target};
    };
    // Maps a slot of the hand to the table's card and answers with that card's name. A slot of -1
    // would make at() throw, so callers pass only a real slot.
    auto cardAnswer = [&](UserQuestion q, int slot) {
        const int card = t.myCardsList.at(static_cast<std::size_t>(slot));
        return answer(q, rules::cardName(t.card(card).cardValue()), &t.card(card).object());
    };
    switch (t.openQuestion()) {
        case UserQuestion::None:
            break;
        case UserQuestion::Offer:
            return answer(UserQuestion::Offer, "no thanks", &s.find("noThanksBtn"));
        case UserQuestion::NextHand:
            return answer(UserQuestion::NextHand, "",
                          &s.find(factsOf(t.GameOver ? Dialog::GameOver : Dialog::HandOver).tag));
        case UserQuestion::DealAgain:
            return answer(UserQuestion::DealAgain, "", &s.find("dealAgainBtn"));
        case UserQuestion::OrderUp: {
            const bool order = me.ordersUp(t.seatView(1));
            return answer(UserQuestion::OrderUp, order ? "order" : "pass",
                          &s.find(order ? "orderUpBtn" : "orderPassBtn"));
        }
        case UserQuestion::NameSuit: {
            const std::string named = me.namesSuit(t.seatView(1));
            // namesSuit() passes with an empty name; a name without suit facts is answered as a
            // pass.
            if (const SuitFacts* suit = suitFacts(named)) {
                return answer(UserQuestion::NameSuit, named, &s.find(suit->button));
            }
            return answer(UserQuestion::NameSuit, "pass", &s.find("namePassBtn"));
        }
        case UserQuestion::GiveUp:
            // Needs no check of the slot: givesUp() takes slot 0 to begin with and only replaces
            // it.
            return cardAnswer(UserQuestion::GiveUp, me.givesUp(t.seatView(1)));
        case UserQuestion::Alone: {
            const bool alone = me.goesAlone(t.seatView(1));
            return answer(UserQuestion::Alone, alone ? "alone" : "with partner",
                          &s.find(alone ? "aloneBtn" : "withPartnerBtn"));
        }
        case UserQuestion::Play: {
            const int slot = me.plays(t.seatView(1));
            // With no legal card plays() gives -1; no action is returned and the question stays
            // open.
            if (slot >= 0) {
                return cardAnswer(UserQuestion::Play, slot);
            }
            break;
        }
    }
    return std::nullopt;
}
