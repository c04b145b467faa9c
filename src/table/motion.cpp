#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "stage/stage.h"
#include "table/card_glide.h"
#include "table/game_manager.h"
#include "table/seats.h"
#include "table/timing.h"

void GameManager::glide(int card, stage::Vec2 position, float time, int state, int takeUpSlot) {
    if (landedGlides_.empty()) {
        glides_.push_back(std::make_unique<CardGlide>(*this, glideSums_));
        landedGlides_.push_back(glides_.back().get());
    }
    CardGlide& g = *landedGlides_.back();
    landedGlides_.pop_back();
    g.setOut(card, this->card(card).object(), position, time, state, takeUpSlot);
    if (g.fades()) {
        ++glideTally_.faded;
    } else {
        ++glideTally_.movedByMilliseconds[static_cast<int>(std::lround(time * 1000))];
    }
    stage_.scheduler().startHoldable(g);
}

CardGlide* GameManager::glideUnderWay(int card) {
    for (const std::unique_ptr<CardGlide>& g : glides_) {
        const bool landed =
            std::find(landedGlides_.begin(), landedGlides_.end(), g.get()) != landedGlides_.end();
        if (!landed && g->card() == card) {
            return g.get();
        }
    }
    return nullptr;
}

void GameManager::MoveTo(int card, stage::Vec2 position, float time, int state) {
    glide(card, position, time, state, -1);
}

void GameManager::MoveToDiscard(int card, stage::Vec2 position, float time, int state, int no) {
    glide(card, position, time, state, no);
}

void GameManager::landed(CardGlide& glide, int card, int state, int takeUpSlot) {
    // Free from here on: what the arrival sets off may send the card (or another) out again.
    landedGlides_.push_back(&glide);
    Card& c = this->card(card);
    c.state = state;
    c.flipCard();
    if (takeUpSlot >= 0) {
        takenUp();
    }
}

void GameManager::takenUp() {
    course_.takeUp();
    const int dealer = dealerSeat();
    if (course_.sitsOut(dealer)) {
        // The dealer's partner went alone while the card was on its way: it follows the
        // dealer's cards.
        MoveTo(rules::kTurnedCard, card(22).object().position(), pace(timing::partnerLeaves),
               Card::kFaceDown);
    } else if (dealer != 1) {
        rearrangeComputerSeat(dealer);
        if (maker == 1 && !choiceAlone) {
            // The user made trump and has not answered yet: ask (again) about playing alone.
            show(Dialog::Alone);
        }
        return;
    } else {
        sortMe();
        rearrangeMine();
    }
    // The user dealt: play starts once the card is in, unless the user made trump, when it
    // starts with the answer about playing alone, as it does when the computer maker's answer
    // is still being worked out.
    if (dealer == 1 && maker != 1 && course_.phase() == rules::Phase::Playing) {
        startPlay();
    }
}
