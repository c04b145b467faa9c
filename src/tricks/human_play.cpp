#include <array>
#include <cmath>
#include <string>

#include "rules/card_value.h"
#include "rules/legal.h"
#include "stage/stage.h"
#include "table/game_manager.h"
#include "table/seats.h"
#include "table/table_observer.h"
#include "table/timing.h"
#include "trump/suits.h"
#include "words/words.h"

void GameManager::handleCards(int i) {
    if (i < 0 || i >= 24) {
        return;
    }
    if (swapOn) {
        // The user deals and gives up the tapped card of the hand for the turned card.
        for (std::size_t k = 0; k < 5; ++k) {
            if (myCardsList.at(k) != i || card(i).state != Card::kFaceUp) {
                continue;
            }
            decided(UserQuestion::GiveUp, cards::cardName(card(i).cardValue()));
            tell().discard(1, i);
            play(table);
            MoveToDiscard(rules::kTurnedCard, card(i).object().position(), pace(timing::userTakeUp),
                          Card::kFaceUp, static_cast<int>(k));
            MoveTo(i, card(22).object().position(), pace(timing::discardGlide), Card::kFaceUp);
            course_.giveUp(i);
            hide(Dialog::GiveUp);
            // The user as maker says first whether to play alone; a computer maker answers at
            // once, and play starts when the turned card has joined the hand.
            askAlone();
            break;
        }
    }
    // A trick that the user's card completed stays the user's turn until it is collected;
    // taps then play nothing.
    if (!dealDone || turn != 1 || GameOver || LevelOver || trickOnTable()) {
        return;
    }
    std::size_t slot = 5;
    for (std::size_t k = 0; k < 5; ++k) {
        if (myCardsList.at(k) == i && card(i).state == Card::kFaceUp) {
            if (turner == 1 || checkMyDeck(i)) {
                slot = k;
            } else {
                refuseCard(i);
            }
            break;
        }
    }
    if (slot == 5) {
        rearrangeMine();
        return;
    }
    decided(UserQuestion::Play, cards::cardName(card(i).cardValue()));
    tell().play(1, i);
    play(table);
    MoveTo(i, stackPos[0], pace(timing::userCardGlide), Card::kFaceUp);
    course_.play(1, i);
    whoNext();
    rearrangeMine();
}

bool GameManager::checkMyDeck(int sel) {
    if (turner < 2) {
        play(error);
        return false;
    }
    if (!meAlone && stage_.keepsLog()) {
        stage_.log("3333333333333333333333333333333 " + std::to_string(turner));
    }
    if (course_.mayPlay(1, sel)) {
        return true;
    }
    play(error);
    return false;
}

void GameManager::refuseCard(int card) {
    // Said on screen as well as by the error sound, which a muted game never plays.
    if (const SuitFacts* led = suitFacts(seatView(1).led)) {
        popup(std::string(words::kFollow) + led->symbol, "me");
    }
    stage_.start(shake(card));
}

stage::Routine GameManager::shake(int index) {
    // A few quick turns either way, dying out; drawing only, so no rule or tap sees it.
    stage::StageObject& o = card(index).object();
    const double from = stage_.now();
    for (double t = 0; t < timing::refusalShake; t = stage_.now() - from) {
        const double left = 1 - t / timing::refusalShake;
        o.rotation = static_cast<float>(7 * left * std::sin(t * 2 * 3.14159265358979 * 5));
        co_await stage::nextFrame();
    }
    o.rotation = 0;
}

bool GameManager::userMustPlay() const {
    return dealDone && turn == 1 && !GameOver && !LevelOver && !trickOnTable() && !swapOn;
}

void GameManager::showPlayable() {
    // Dimmed by the same rule that refuses them: what the user may not play now.
    Shading now;
    now.mayPlay.fill(true);
    if (userMustPlay() && turner != 1) {
        now.mayPlay.fill(false);
        for (int slot : seatView(1).legal) {
            now.mayPlay.at(static_cast<std::size_t>(slot)) = true;
        }
    }
    for (std::size_t slot = 0; slot < 5; ++slot) {
        now.cards[slot] = myCardsList.at(slot);
    }
    // Nothing else shades the user's cards: the same cards, shaded the same, are as they were.
    if (now == shaded_) {
        return;
    }
    shaded_ = now;
    for (std::size_t slot = 0; slot < 5; ++slot) {
        const int index = now.cards[slot];
        if (index < 0) {
            continue;
        }
        const stage::Color shade = now.mayPlay[slot] ? kBright : kDimmed;
        stage::StageObject& o = card(index).object();
        if (o.color.r != shade.r) {
            o.color = shade;
        }
    }
}
