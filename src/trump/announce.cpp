#include <array>
#include <string>

#include "rules/card_value.h"
#include "stage/stage.h"
#include "table/game_manager.h"
#include "table/parking.h"
#include "table/seats.h"
#include "table/table_observer.h"
#include "table/timing.h"
#include "trump/suits.h"

void GameManager::displayTrumpInPos(const std::string& str) {
    if (const SuitFacts* suit = suitFacts(str)) {
        stage_.find(suit->picture).setPosition(trumpPos);
    }
    auto rank = [this](int index) {
        Card& c = card(index);
        c.frank = cards::trumpRank(c.suit(), c.rank(), trump);
    };
    for (int seat = 1; seat <= 4; ++seat) {
        const std::vector<int>& hand = seatState(seat).cardsList;
        for (std::size_t slot = 0; slot < 5; ++slot) {
            rank(hand.at(slot));
        }
    }
    rank(23);
    // A row that groups its trumps takes its new order as soon as trump is known.
    if (groupTrumps) {
        sortMe();
        rearrangeMine();
    }
    // Named by the user in the second round: there is no exchange to ask during.
    if (maker == 1 && !choiceAlone && passCtr >= 4) {
        show(Dialog::Alone);
    }
}

void GameManager::showBadges(int makerSeat) {
    const bool teamOne = makerSeat == 1 || makerSeat == 3;
    (teamOne ? m1 : m2)->active = true;
    (teamOne ? d2 : d1)->active = true;
}

void GameManager::playAlone(bool sel) {
    decided(UserQuestion::Alone, sel ? "alone" : "with partner");
    if (observer != nullptr) {
        observer->alone(sel);
    }
    if (sel) {
        meAlone = true;
        const stage::Vec2 pile = card(22).object().position();
        // The partner's slots are played out, so that nothing lays them out again.
        for (std::size_t slot = 0; slot < 5; ++slot) {
            const int index = ai2CardsList.at(slot);
            if (index != kPlayed) {
                MoveTo(index, pile, pace(timing::partnerLeaves), Card::kFaceDown);
                ai2CardsList[slot] = kPlayed;
            }
        }
        ai2CardCtr = 0;
    }
    choiceAlone = true;
    stage_.find("darkPanel").setPosition(kDarkParked);
    hide(Dialog::Alone);
    if (!dealDone) {
        startPlay();
    }
}

void GameManager::pseudoMsg(int i) {
    static const char* const kBadges[] = {"m1", "d1", "m2", "d2"};
    if (i < 1 || i > 4) {
        return;
    }
    popup(i % 2 == 1 ? "Maker" : "Defender", kBadges[i - 1]);
}

void GameManager::showTrumpChip() {
    stage::StageObject& chip = *trumpChip_;
    const bool made = !trump.empty() && maker >= 1 && maker <= 4;
    chip.active = made;
    if (!made) {
        return;
    }
    // One text for each maker, alone or not: the chip is looked at every frame.
    static constexpr std::array<std::array<const char*, 2>, 4> kTexts = {{
        {"Trump\nYou", "Trump\nYou, alone"},
        {"Trump\nLeft", "Trump\nLeft, alone"},
        {"Trump\nPartner", "Trump\nPartner, alone"},
        {"Trump\nRight", "Trump\nRight, alone"},
    }};
    const char* text =
        kTexts.at(static_cast<std::size_t>(maker - 1))[seatState(maker).alone ? 1 : 0];
    // Only this writes the chip: one of the texts above, told apart by where it is kept.
    if (text != chipText_) {
        chip.text = text;
        chipText_ = text;
    }
}
