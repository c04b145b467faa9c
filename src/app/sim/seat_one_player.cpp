#include "app/sim/seat_one_player.h"

#include <vector>

#include "app/app.h"
#include "stage/stage.h"
#include "table/game_manager.h"
#include "table/parking.h"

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

void giveUpACard(GameManager& t) {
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
    t.handleCards(choice);
}

void playALegalCard(GameManager& t) {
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
        return;
    }
    const int pick = t.stageRef().randomRange(0, static_cast<int>(legal.size()));
    t.handleCards(legal[static_cast<std::size_t>(pick)]);
}

}  // namespace

bool SeatOnePlayer::shown(Dialog d) const {
    return dialogs_[d]->position() == table_->centre();
}

bool SeatOnePlayer::act(App& app) {
    GameManager* table = app.table();
    if (table == nullptr) {
        // The menu: play again.
        stage::Stage& s = app.stage();
        if (s.has("playBtn") && !s.tapsPending()) {
            s.queueTap(s.find("playBtn").position());
            return true;
        }
        return false;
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
        t.closeAdPanel();
        return true;
    }
    if (t.GameOver || (t.LevelOver && shown(HandOver))) {
        t.handleLO();
        return true;
    }
    if (shown(NoTrump)) {
        t.dealAgain();
        return true;
    }
    if (shown(OrderUp)) {
        t.setTrump(countSuit(t, t.card(23).suit()) >= 2 ? 5 : 6);
        return true;
    }
    if (shown(NameSuit)) {
        const std::string turnedDown = t.card(23).suit();
        // setTrump's codes: 1 hearts, 2 diamonds, 3 clubs, 4 spades.
        const std::pair<const char*, int> order[] = {{"h", 1}, {"d", 2}, {"s", 4}, {"c", 3}};
        for (const auto& [suit, code] : order) {
            if (suit != turnedDown && countSuit(t, suit) >= 2) {
                t.setTrump(code);
                return true;
            }
        }
        t.setTrump(6);
        return true;
    }
    if (t.swapOn) {
        giveUpACard(t);
        return true;
    }
    if (shown(Alone)) {
        const int base = suitBase(t.trump);
        const std::string partnerSuit = t.trump == "h"   ? "d"
                                        : t.trump == "d" ? "h"
                                        : t.trump == "s" ? "c"
                                                         : "s";
        const bool alone = holdsValue(t, base + 4) && holdsValue(t, base + 1) &&
                           holdsValue(t, suitBase(partnerSuit) + 4);
        t.playAlone(alone);
        return true;
    }
    const bool trickWaiting = t.isMyHand || t.isAi1Hand || t.isAi2Hand || t.isAi3Hand;
    if (t.dealDone && t.turn == 1 && !t.LevelOver && !trickWaiting) {
        playALegalCard(t);
        return true;
    }
    return false;
}
