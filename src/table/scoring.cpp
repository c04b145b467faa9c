#include <string>

#include "stage/stage.h"
#include "table/game_manager.h"
#include "table/suits.h"
#include "table/table_observer.h"
#include "words/words.h"

void GameManager::scoreHand() {
    show(Dialog::HandOver);
    const rules::HandResult& result = course_.handResult();
    // Built by appending: g++ 12 at -O3 warns falsely on "literal" + std::string.
    std::string row = "r";
    row += std::to_string(round + 1);
    auto mark = [](rules::ScoredAs as) {
        return as == rules::ScoredAs::Maker      ? words::kMakerMark
               : as == rules::ScoredAs::Defender ? words::kDefenderMark
                                                 : "";
    };
    stage_.find(row + "t1").text = std::to_string(result.points[0]) + mark(result.scoredAs[0]);
    stage_.find(row + "t2").text = std::to_string(result.points[1]) + mark(result.scoredAs[1]);
    stage_.find(row + "n").text = std::to_string(round + 1);
    // Who made trump, in which suit, and whether alone; the tricks, ours first.
    std::string made;
    if (result.maker >= 1 && result.maker <= 4) {
        made = words::kSeats.at(static_cast<std::size_t>(result.maker - 1));
        if (const SuitFacts* suit = suitFacts(trump.letters())) {
            made += ' ';
            made += suit->symbol;
        }
        if (result.alone) {
            made += words::kSheetAlone;
        }
    }
    stage_.find(row + "made").text = made;
    std::string tricks = std::to_string(result.tricks[0]);
    tricks += words::kTricksApart;
    tricks += std::to_string(result.tricks[1]);
    stage_.find(row + "tricks").text = tricks;
    stage_.find("t1").text = std::to_string(tot1);
    stage_.find("t2").text = std::to_string(tot2);
    stage_.find("aPoints").text = std::to_string(tot1);
    stage_.find("bPoints").text = std::to_string(tot2);
    tell().hand(result.maker, result.alone, result.tricks, result.points, result.totals);
}

void GameManager::endGameIfOver() {
    if (!GameOver) {
        return;
    }
    tell().game({tot1, tot2}, course_.gameResult(), round + 1);
    hide(Dialog::HandOver);
    show(Dialog::GameOver);
    std::string heading = words::kGameOver;
    heading += std::to_string(tot1);
    heading += words::kVersus;
    heading += std::to_string(tot2);
    heading += words::kGameOverEnd;
    stage_.find("goText1").text = heading;
    // Heard by the statistics above, so the streak counts this game.
    stage_.find("goText3").text =
        currentStreak ? words::kStreak + std::to_string(currentStreak()) : std::string();
    if (tot1 > tot2) {
        stage_.find("goText2").text = words::kTeamWins;
        stage_.find("PE").setPosition(
            {static_cast<float>(scrW / 2), static_cast<float>(scrH * 1000 / 800)});
        play(win);
    } else if (tot1 < tot2) {
        stage_.find("goText2").text = words::kTeamLost;
        park("PE");
        play(lose);
    } else {
        // A tie after the fifteenth hand ends as a draw: there is no row for a sixteenth. It has
        // a sound of its own, neither the win's nor the loss's.
        stage_.find("goText2").text = words::kDraw;
        park("PE");
        play(drawSnd);
    }
}

void GameManager::handleLO() {
    if (GameOver) {
        handleGO();
    } else if (LevelOver) {
        decided(UserQuestion::NextHand, "");
        resetLevel();
    }
}

void GameManager::handleGO() {
    stage_.requestScreen("Menu");
}

void GameManager::playAgain() {
    // A new table, as Play on the menu opens one.
    stage_.requestScreen("Game");
}
