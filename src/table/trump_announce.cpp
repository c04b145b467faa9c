#include <string>

#include "rules/turns.h"
#include "stage/stage.h"
#include "table/card_glide.h"
#include "table/game_manager.h"
#include "table/seats.h"
#include "table/suits.h"
#include "table/table_observer.h"
#include "table/timing.h"
#include "words/words.h"

void GameManager::displayTrumpInPos(rules::Suit suit) {
    if (const SuitFacts* facts = suitFacts(suit)) {
        stage_.find(facts->picture).setPosition(trumpPos);
    }
    // Every card in a hand and the turned card show their trump rank.
    for (int i = 0; i < 24; ++i) {
        card(i).frank = state_.franks[static_cast<std::size_t>(i)];
    }
    // A row that groups its trumps takes its new order as soon as trump is known.
    if (groupTrumps) {
        sortMe();
        rearrangeMine();
    }
}

void GameManager::showBadges(int makerSeat) {
    const bool teamOne = makerSeat == 1 || makerSeat == 3;
    (teamOne ? m1 : m2)->active = true;
    (teamOne ? d2 : d1)->active = true;
}

bool GameManager::askAlone() {
    if (course_.phase() != rules::Phase::Alone) {
        return course_.phase() == rules::Phase::Playing;
    }
    if (maker == 1) {
        show(Dialog::Alone);
        return false;
    }
    if (ahead_.active) {
        // The user gave up a card before the maker's answer was worked out: it is worked out
        // over the next frames, and play starts with it if the card has landed by then.
        stage_.startHoldable(computerAloneWhenThought());
        return false;
    }
    computerAnswersAlone();
    return true;
}

void GameManager::computerAnswersAlone() {
    const int seat = maker;
    const bool alone = seatDecisions(seat).goesAlone(seatView(seat));
    const rules::HandList partnerHand = seatState(rules::partnerOf(seat)).cardsList;
    course_.goAlone(seat, alone);
    if (alone) {
        tell().alone(seat, true);
        partnerLeaves(partnerHand);
    }
}

stage::Routine GameManager::computerAloneWhenThought() {
    while (!thinkThisFrame()) {
        co_await stage::nextFrame();
    }
    if (course_.phase() != rules::Phase::Alone || maker == 1) {
        co_return;
    }
    computerAnswersAlone();
    // A user who dealt starts play when the turned card lands, if it has not landed yet.
    const CardGlide* takeUp = glideUnderWay(rules::kTurnedCard);
    if (dealerSeat() != 1 || takeUp == nullptr || !takeUp->takesUp()) {
        startPlay();
    }
}

void GameManager::partnerLeaves(const rules::HandList& hand) {
    const stage::Vec2 pile = card(22).object().position();
    for (std::size_t slot = 0; slot < 5; ++slot) {
        const int index = hand.at(slot);
        if (index != kPlayed) {
            MoveTo(index, pile, pace(timing::partnerLeaves), Card::kFaceDown);
        }
    }
    // A partner who deals and goes out while the turned card is on its way to it: the card
    // turns down and goes on to the pile rather than into the empty row. It lands when it would
    // have, so the take-up comes at the same moment.
    if (CardGlide* takeUp = glideUnderWay(rules::kTurnedCard);
        takeUp != nullptr && takeUp->takesUp() && course_.sitsOut(dealerSeat())) {
        takeUp->redirect(pile, Card::kFaceDown);
        card(rules::kTurnedCard).state = Card::kFaceDown;
        card(rules::kTurnedCard).flipCard();
    }
}

void GameManager::playAlone(bool sel) {
    if (course_.phase() != rules::Phase::Alone || maker != 1) {
        return;
    }
    decided(UserQuestion::Alone, sel ? "alone" : "with partner");
    tell().alone(1, sel);
    const rules::HandList partnerHand = ai2CardsList;
    course_.goAlone(1, sel);
    if (sel) {
        partnerLeaves(partnerHand);
    }
    hide(Dialog::Alone);
    startPlay();
}

void GameManager::pseudoMsg(int i) {
    static const char* const kBadges[] = {"m1", "d1", "m2", "d2"};
    if (i < 1 || i > 4) {
        return;
    }
    popup(i % 2 == 1 ? words::kMaker : words::kDefender, kBadges[i - 1]);
}

void GameManager::showTrumpChip() {
    stage::StageObject& chip = *trumpChip_;
    const bool made = !trump.empty() && maker >= 1 && maker <= 4;
    chip.active = made;
    if (!made) {
        return;
    }
    const char* text =
        words::kTrumpChip.at(static_cast<std::size_t>(maker - 1))[seatState(maker).alone ? 1 : 0];
    // Only this writes the chip: one of the texts above, told apart by where it is kept.
    if (text != chipText_) {
        chip.text = text;
        chipText_ = text;
    }
}
