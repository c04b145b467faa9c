#include "table/game_manager.h"

#include <stdexcept>
#include <utility>

#include "rules/legal.h"
#include "rules/turns.h"

#include "shell/floating_text.h"
#include "stage/stage.h"
#include "table/parking.h"
#include "table/seats.h"

GameManager::GameManager(stage::Stage& stage, FloatingTextController& floatingText)
    : stage_(stage), floatingText_(floatingText) {
    seatPlayers_.fill(&computerRules_);
    for (int i = 0; i < 24; ++i) {
        oDeck[static_cast<std::size_t>(i)] = i + 1;
        cardFace[static_cast<std::size_t>(i)] = {stage::SpriteKind::CardFace, i + 1};
    }
    cardBack = {stage::SpriteKind::CardBack, 0};
}

stage::Sprite GameManager::getCardFace(int i) const {
    if (i < 1 || i > 24) {
        throw std::out_of_range("no face picture for card value " + std::to_string(i));
    }
    return cardFace[static_cast<std::size_t>(i - 1)];
}

int GameManager::dealerSeat() const {
    for (int seat = 2; seat <= 4; ++seat) {
        if (seatState(seat).dealing) {
            return seat;
        }
    }
    return 1;
}

int GameManager::trickWinner() const {
    for (int seat : {2, 3, 4, 1}) {
        if (seatState(seat).wonTrick) {
            return seat;
        }
    }
    return 0;
}

void GameManager::play(stage::SoundId clip) {
    if (isSoundOn) {
        audioSource.PlayOneShot(clip, kVolume);
    }
}

void GameManager::park(const char* tag) {
    stage_.find(tag).setPosition(kParked);
}

void GameManager::show(Dialog d) {
    const DialogFacts& facts = factsOf(d);
    if (facts.dims) {
        stage_.find("darkPanel").setPosition(centre());
    }
    stage::StageObject& panel = stage_.find(facts.tag);
    // A question of the hand stands with its foot on the spot the design gives.
    panel.setPosition(facts.asks ? askPos + stage::Vec2{0, panel.size.y / 2} : centre());
    shown_[static_cast<std::size_t>(d)] = true;
    holdWhileCovered();
}

void GameManager::hide(Dialog d) {
    park(factsOf(d).tag);
    shown_[static_cast<std::size_t>(d)] = false;
    holdWhileCovered();
}

void GameManager::coverByAd(bool covered) {
    adCovers_ = covered;
    holdWhileCovered();
}

bool GameManager::playHeld() const {
    return isShown(Dialog::Offer) || isShown(Dialog::Leave) || adCovers_;
}

void GameManager::holdWhileCovered() {
    stage_.scheduler().hold(playHeld());
}

void GameManager::popup(const std::string& text, const char* tag) {
    if (drawn) {
        popupOver(text, stage_.find(tag));
    }
}

void GameManager::popupOver(const std::string& text, const stage::StageObject& object) {
    if (drawn) {
        floatingText_.CreateFloatingText(text, object);
    }
}

rules::SeatView GameManager::seatView(int seat) {
    rules::SeatView view;
    view.seat = seat;
    const std::vector<int>& list = seatState(seat).cardsList;
    for (std::size_t slot = 0; slot < 5; ++slot) {
        const int index = list.at(slot);
        view.hand.entries[slot] = index;
        if (index != kPlayed) {
            view.hand.suits[slot] = card(index).suit();
            view.hand.franks[slot] = card(index).frank;
        }
    }
    view.turnedSuit = card(23).suit();
    view.trump = trump;
    view.turner = turner;
    if (dealDone && turner >= 1 && turner <= 4) {
        std::array<ThrownCard, 4> onTable;
        std::array<const ThrownCard*, 4> played{};
        for (std::size_t at = 0; at < 4; ++at) {
            const int thrown = seats[at].thrown;
            if (thrown != kNoCard) {
                onTable[at] = {card(thrown).suit(), card(thrown).frank};
                played[at] = &onTable[at];
            }
        }
        view.trick = trickSoFar(played, turner, seat, meAlone);
        const int led = seatState(turner).thrown;
        if (turner != seat && led != kNoCard && !rules::sitsOut(turner, meAlone)) {
            view.led = card(led).suit();
        }
    }
    view.legal = rules::legalSlots(view.hand, view.led);
    return view;
}

rules::SeatDecisions& GameManager::seatDecisions(int seat) {
    seatFields(seat);  // refuses a seat outside 1..4
    return *seatPlayers_[static_cast<std::size_t>(seat - 1)];
}

void GameManager::seatPlayer(int seat, rules::SeatDecisions& decisions) {
    seatFields(seat);
    seatPlayers_[static_cast<std::size_t>(seat - 1)] = &decisions;
}

void GameManager::decided(UserQuestion question, std::string answer) {
    userDecisions.push_back({question, std::move(answer), stage_.gameDrawn()});
    // On the table's own clock: the time it stood still under the offer or an advertisement
    // is no time of the game, and a replay of it shows no advertisement.
    decidedAt = stage_.playTime();
}
