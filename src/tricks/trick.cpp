#include <array>
#include <string>

#include "stage/stage.h"
#include "table/game_manager.h"
#include "table/timing.h"

void GameManager::checkHand() {
    struct Entry {
        std::string suit;
        int frank;
    };
    std::array<int, 4> thrown = {myThrow, ai1Throw, ai2Throw, ai3Throw};
    std::array<Entry, 4> e;
    for (std::size_t p = 0; p < 4; ++p) {
        e[p] = thrown[p] == kNoCard ? Entry{"", 0}
                                    : Entry{card(thrown[p]).suit(), card(thrown[p]).frank};
    }
    if (meAlone) {
        // The partner did not play: an entry that can never win.
        e[2] = {card(myThrow).suit(), 0};
    }
    // Trump first; the jack of trump's colour counts as trump by its rank.
    int best = -1;
    for (int p = 0; p < 4; ++p) {
        const Entry& x = e[static_cast<std::size_t>(p)];
        const bool isTrump = x.suit == trump || x.frank > 14;
        if (isTrump && (best < 0 || x.frank > e[static_cast<std::size_t>(best)].frank)) {
            best = p;
        }
    }
    stage_.log("checking Hand " + std::to_string(e[0].frank) + " " + std::to_string(e[1].frank) +
               " " + std::to_string(e[2].frank) + " " + std::to_string(e[3].frank) + " " +
               std::to_string(best));
    if (best < 0) {
        // No trump: the highest card of the led suit.
        best = turner - 1;
        for (int p = 0; p < 4; ++p) {
            const Entry& x = e[static_cast<std::size_t>(p)];
            const Entry& b = e[static_cast<std::size_t>(best)];
            if (x.suit == b.suit && x.frank >= b.frank) {
                best = p;
            }
        }
    }
    bool* won[] = {&isMyHand, &isAi1Hand, &isAi2Hand, &isAi3Hand};
    *won[best] = true;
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
                stage_.start(MoveTo(thrown, to, timing::trickCollected, Card::kFaceDown));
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
