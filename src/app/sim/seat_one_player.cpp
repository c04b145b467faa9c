#include "app/sim/seat_one_player.h"

#include "app/app.h"
#include "app/sim/built_in_player.h"
#include "stage/stage.h"
#include "table/game_manager.h"
#include "table/parking.h"
#include "table/user_question.h"
#include "trump/suits.h"

namespace {

// The button on a panel that carries this label.
const stage::StageObject* button(const stage::Stage& s, const char* panel,
                                 const std::string& label) {
    for (const stage::StageObject* child : s.find(panel).children()) {
        if (child->text == label) {
            return child;
        }
    }
    return nullptr;
}
const stage::StageObject* button(GameManager& t, const char* panel, const std::string& label) {
    return button(t.stageRef(), panel, label);
}

}  // namespace

bool SeatOnePlayer::act(App& app) {
    const auto decision = decide(app);
    if (!decision) {
        return false;
    }
    decision->handler();
    return true;
}

std::optional<stage::Vec2> SeatOnePlayer::nextTap(App& app) {
    const auto decision = decide(app);
    if (!decision || decision->target == nullptr) {
        return std::nullopt;
    }
    return decision->target->position();
}

std::optional<SeatOnePlayer::Decision> SeatOnePlayer::decide(App& app) {
    GameManager* table = app.table();
    if (table == nullptr) {
        // The menu: play again, a new game though one is kept; the help screen: back to the
        // menu.
        stage::Stage& s = app.stage();
        if (s.has("newGamePanel") && s.find("newGamePanel").position() != kParked &&
            !s.tapsPending()) {
            const stage::StageObject* yes = button(s, "newGamePanel", "New game");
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
    if (visit_ != app.visit()) {
        // A new table: its own game random stream draws the player's cards.
        visit_ = app.visit();
        stage::Stage* stage = &t.stageRef();
        player_.emplace([stage](int n) { return stage->randomRange(0, n); });
    }
    BuiltInPlayer& me = *player_;
    switch (openQuestion(t)) {
        case UserQuestion::None:
            break;
        case UserQuestion::Offer:
            return Decision{[&t] { t.closeAdPanel(); }, button(t, "adPanel", "No thanks")};
        case UserQuestion::NextHand: {
            const stage::StageObject* panel =
                &t.stageRef().find(factsOf(t.GameOver ? Dialog::GameOver : Dialog::HandOver).tag);
            return Decision{[&t] { t.handleLO(); }, panel};
        }
        case UserQuestion::DealAgain:
            return Decision{[&t] { t.dealAgain(); }, button(t, "noTrumpPanel", "Deal again")};
        case UserQuestion::OrderUp: {
            const bool order = me.ordersUp(t.seatView(1));
            return Decision{[&t, order] { t.setTrump(order ? 5 : 6); },
                            button(t, "msgPanel", order ? "Order up" : "Pass")};
        }
        case UserQuestion::NameSuit: {
            const std::string named = me.namesSuit(t.seatView(1));
            if (const SuitFacts* suit = suitFacts(named)) {
                const int code = suit->code;
                return Decision{[&t, code] { t.setTrump(code); }, &t.stageRef().find(suit->button)};
            }
            return Decision{[&t] { t.setTrump(6); }, button(t, "trumpPanel", "Pass")};
        }
        case UserQuestion::GiveUp: {
            const int card = t.myCardsList.at(static_cast<std::size_t>(me.givesUp(t.seatView(1))));
            return Decision{[&t, card] { t.handleCards(card); }, &t.card(card).object()};
        }
        case UserQuestion::Alone: {
            const bool alone = me.goesAlone(t.seatView(1));
            return Decision{[&t, alone] { t.playAlone(alone); },
                            button(t, "alonePanel", alone ? "Alone" : "With partner")};
        }
        case UserQuestion::Play: {
            const int slot = me.plays(t.seatView(1));
            if (slot >= 0) {
                const int card = t.myCardsList.at(static_cast<std::size_t>(slot));
                return Decision{[&t, card] { t.handleCards(card); }, &t.card(card).object()};
            }
            break;
        }
    }
    return std::nullopt;
}
