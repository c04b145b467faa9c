#include <array>
#include <string>

#include "stage/stage.h"
#include "table/game_manager.h"
#include "table/table_observer.h"
#include "table/timing.h"
#include "tricks/trick_rules.h"

void GameManager::checkHand() {
    const std::array<int, 4> thrown = {myThrow, ai1Throw, ai2Throw, ai3Throw};
    std::array<PlayedCard, 4> trick;
    for (std::size_t p = 0; p < 4; ++p) {
        if (thrown[p] != kNoCard) {
            trick[p] = {card(thrown[p]).suit(), card(thrown[p]).frank};
        }
    }
    if (meAlone) {
        // The partner did not play: an entry that can never win.
        trick[2] = {myThrow != kNoCard ? card(myThrow).suit() : "", 0};
    }
    const TrickVerdict verdict = judgeTrick(trick, trump, turner - 1);
    stage_.log("checking Hand " + std::to_string(trick[0].frank) + " " +
               std::to_string(trick[1].frank) + " " + std::to_string(trick[2].frank) + " " +
               std::to_string(trick[3].frank) + " " + std::to_string(verdict.bestTrump));
    bool* won[] = {&isMyHand, &isAi1Hand, &isAi2Hand, &isAi3Hand};
    *won[verdict.winner] = true;
    if (observer != nullptr) {
        observer->trick(verdict.winner + 1);
    }
    stage_.start(hangOnforFewSeconds());
}

void GameManager::clearMeNow() {
    const int winner = isAi1Hand ? 2 : isAi2Hand ? 3 : isAi3Hand ? 4 : isMyHand ? 1 : 0;
    if (winner != 0) {
        // Off the screen on the winner's side.
        const std::array<stage::Vec2, 4> piles = {{
            {static_cast<float>(scrW * 500 / 1280), static_cast<float>(scrH * -100 / 800)},
            {static_cast<float>(scrW * -200 / 1280), static_cast<float>(scrH * 600 / 800)},
            {static_cast<float>(scrW * 600 / 1280), static_cast<float>(scrH * 1380 / 800)},
            {static_cast<float>(scrW * 1400 / 1280), static_cast<float>(scrH * 600 / 800)},
        }};
        const stage::Vec2 to = piles[static_cast<std::size_t>(winner - 1)];
        for (int thrown : {ai1Throw, meAlone ? kNoCard : ai2Throw, ai3Throw, myThrow}) {
            if (thrown != kNoCard) {
                stage_.start(MoveTo(thrown, to, pace(timing::trickCollected), Card::kFaceDown));
            }
        }
        play(suitSel);
        resetTurn();
        struct Won {
            bool* flag;
            int* tricks;
        };
        const std::array<Won, 4> seats = {{{&isMyHand, &myHandCtr},
                                           {&isAi1Hand, &ai1HandCtr},
                                           {&isAi2Hand, &ai2HandCtr},
                                           {&isAi3Hand, &ai3HandCtr}}};
        const Won& w = seats[static_cast<std::size_t>(winner - 1)];
        ++*w.tricks;
        *w.flag = false;
        if (winner == 2 || winner == 4) {
            stage_.find("bHands").text = std::to_string(ai1HandCtr + ai3HandCtr);
        } else {
            stage_.find("aHands").text = std::to_string(myHandCtr + ai2HandCtr);
        }
    }
    if (myHandCtr + ai1HandCtr + ai2HandCtr + ai3HandCtr == 5) {
        scoreHand();
    }
    if (LevelOver) {
        endGameIfOver();
    }
    if (turn >= 2 && !LevelOver && !GameOver) {
        stage_.start(playNow());
    }
}
