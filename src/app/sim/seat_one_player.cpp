#include "app/sim/seat_one_player.h"

#include <vector>

#include "app/app.h"
#include "stage/stage.h"
#include "table/game_manager.h"
#include "trump/suits.h"

namespace {

int countSuit(GameManager& t, const std::string& suit) {
    int n = 0;
    for (std::size_t k = 0; k < 5; ++k) {
        const int index = t.myCardsList.at(k);
        n += (index != GameManager::kPlayed && t.card(index).suit() == suit) ? 1 : 0;
    }
    return n;
}

bool holdsValue(GameManager& t, int value) {
    for (std::size_t k = 0; k < 5; ++k) {
        const int index = t.myCardsList.at(k);
        if (index != GameManager::kPlayed && t.card(index).cardValue() == value) {
            return true;
        }
    }
    return false;
}

// The card values of a suit's jack and ace: clubs 4 and 1, diamonds 10 and 7, hearts 16 and 13,
// spades 22 and 19.
int suitBase(const std::string& suit) {
    return suit == "c" ? 0 : suit == "d" ? 6 : suit == "h" ? 12 : 18;
}

int cardToGiveUp(GameManager& t) {
    int choice = -1;
    bool choiceIsTrump = true;
    for (std::size_t k = 0; k < 5; ++k) {
        const int index = t.myCardsList.at(k);
        const Card& c = t.card(index);
        const bool isTrump = c.suit() == t.trump;
        // A plain card beats any trump as the one to give up; then the lower rank.
        if (choice < 0 || (choiceIsTrump && !isTrump) ||
            (choiceIsTrump == isTrump && c.frank < t.card(choice).frank)) {
            choice = index;
            choiceIsTrump = isTrump;
        }
    }
    return choice;
}

// -1 when the hand holds no card.
int legalCardToPlay(GameManager& t) {
    std::vector<int> legal;
    std::string led;
    if (t.turner != 1) {
        const int ledCard = t.turner == 2 ? t.ai1Throw : t.turner == 3 ? t.ai2Throw : t.ai3Throw;
        led = t.card(ledCard).suit();
    }
    const bool canFollow = !led.empty() && countSuit(t, led) > 0;
    for (std::size_t k = 0; k < 5; ++k) {
        const int index = t.myCardsList.at(k);
        if (index != GameManager::kPlayed && (!canFollow || t.card(index).suit() == led)) {
            legal.push_back(index);
        }
    }
    if (legal.empty()) {
        return -1;
    }
    const int pick = t.stageRef().randomRange(0, static_cast<int>(legal.size()));
    return legal[static_cast<std::size_t>(pick)];
}

// The button on a panel that carries this label.
const stage::StageObject* button(GameManager& t, const char* panel, const std::string& label) {
    for (const stage::StageObject* child : t.stageRef().find(panel).children()) {
        if (child->text == label) {
            return child;
        }
    }
    return nullptr;
}

}  // namespace

bool SeatOnePlayer::shown(Dialog d) const {
    return dialogs_[d]->position() == table_->centre();
}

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
        // The menu: play again; the help screen: back to the menu.
        stage::Stage& s = app.stage();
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
        visit_ = app.visit();
        table_ = table;
        const char* tags[kDialogs] = {"adPanel",  "loPanel",    "noTrumpPanel",
                                      "msgPanel", "trumpPanel", "alonePanel"};
        for (int d = 0; d < kDialogs; ++d) {
            dialogs_[static_cast<std::size_t>(d)] = &t.stageRef().find(tags[d]);
        }
    }
    if (shown(Ad)) {
        return Decision{[&t] { t.closeAdPanel(); }, button(t, "adPanel", "No thanks")};
    }
    if (t.GameOver || (t.LevelOver && shown(HandOver))) {
        const stage::StageObject* panel =
            t.GameOver ? &t.stageRef().find("goPanel") : dialogs_[HandOver];
        return Decision{[&t] { t.handleLO(); }, panel};
    }
    if (shown(NoTrump)) {
        return Decision{[&t] { t.dealAgain(); }, button(t, "noTrumpPanel", "Deal again")};
    }
    if (shown(OrderUp)) {
        const bool order = countSuit(t, t.card(23).suit()) >= 2;
        return Decision{[&t, order] { t.setTrump(order ? 5 : 6); },
                        button(t, "msgPanel", order ? "Order up" : "Pass")};
    }
    if (shown(NameSuit)) {
        const std::string turnedDown = t.card(23).suit();
        for (const char* letter : {"h", "d", "s", "c"}) {
            const SuitFacts& suit = *suitFacts(letter);
            if (turnedDown != letter && countSuit(t, letter) >= 2) {
                const int code = suit.code;
                return Decision{[&t, code] { t.setTrump(code); }, &t.stageRef().find(suit.button)};
            }
        }
        return Decision{[&t] { t.setTrump(6); }, button(t, "trumpPanel", "Pass")};
    }
    if (t.swapOn) {
        const int card = cardToGiveUp(t);
        return Decision{[&t, card] { t.handleCards(card); }, &t.card(card).object()};
    }
    if (shown(Alone)) {
        const int base = suitBase(t.trump);
        const std::string partnerSuit = t.trump == "h"   ? "d"
                                        : t.trump == "d" ? "h"
                                        : t.trump == "s" ? "c"
                                                         : "s";
        const bool alone = holdsValue(t, base + 4) && holdsValue(t, base + 1) &&
                           holdsValue(t, suitBase(partnerSuit) + 4);
        return Decision{[&t, alone] { t.playAlone(alone); },
                        button(t, "alonePanel", alone ? "Alone" : "With partner")};
    }
    const bool trickWaiting = t.isMyHand || t.isAi1Hand || t.isAi2Hand || t.isAi3Hand;
    if (t.dealDone && t.turn == 1 && !t.LevelOver && !trickWaiting) {
        const int card = legalCardToPlay(t);
        if (card >= 0) {
            return Decision{[&t, card] { t.handleCards(card); }, &t.card(card).object()};
        }
    }
    return std::nullopt;
}
