#include <string>

#include "rules/score_rules.h"
#include "rules/turns.h"
#include "stage/stage.h"
#include "table/game_manager.h"
#include "table/parking.h"
#include "table/table_observer.h"

void GameManager::scoreHand() {
    LevelOver = true;
    show(Dialog::HandOver);
    const bool teamOneMade = maker == 1 || maker == 3;
    const bool alone = teamOneMade ? (meAlone || ai2Alone) : (ai1Alone || ai3Alone);
    const HandScore score =
        pointsOfHand(maker, myHandCtr + ai2HandCtr, ai1HandCtr + ai3HandCtr, alone);
    // The sheet has a row for each of the game's fifteen hands and no more.
    const auto r = static_cast<std::size_t>(round);
    if (maker >= 1 && maker <= 4) {
        team1Scores.at(r) = score.team1;
        team2Scores.at(r) = score.team2;
    }
    // Built by appending: g++ 12 at -O3 warns falsely on "literal" + std::string.
    std::string row = "r";
    row += std::to_string(round + 1);
    stage_.find(row + "t1").text = std::to_string(team1Scores.at(r)) + score.mark1;
    stage_.find(row + "t2").text = std::to_string(team2Scores.at(r)) + score.mark2;
    tot1 = 0;
    tot2 = 0;
    for (std::size_t i = 0; i <= r; ++i) {
        tot1 += team1Scores[i];
        tot2 += team2Scores[i];
    }
    stage_.find("t1").text = std::to_string(tot1);
    stage_.find("t2").text = std::to_string(tot2);
    stage_.find("aPoints").text = std::to_string(tot1);
    stage_.find("bPoints").text = std::to_string(tot2);
    if (observer != nullptr) {
        observer->hand(maker, alone, {myHandCtr + ai2HandCtr, ai1HandCtr + ai3HandCtr},
                       {team1Scores.at(r), team2Scores.at(r)}, {tot1, tot2});
    }
}

void GameManager::endGameIfOver() {
    if (!rules::gameOver(round, tot1, tot2)) {
        return;
    }
    GameOver = true;
    if (observer != nullptr) {
        observer->game({tot1, tot2}, rules::gameResult(tot1, tot2), round + 1);
    }
    hide(Dialog::HandOver);
    show(Dialog::GameOver);
    std::string heading = "Game Over (";
    heading += std::to_string(tot1);
    heading += " vs ";
    heading += std::to_string(tot2);
    heading += ")";
    stage_.find("goText1").text = heading;
    if (tot1 > tot2) {
        stage_.find("goText2").text = "Your Team Wins!!";
        stage_.find("PE").setPosition(
            {static_cast<float>(scrW / 2), static_cast<float>(scrH * 1000 / 800)});
        play(win);
    } else {
        // A tie after the fifteenth hand ends as a draw: there is no row for a sixteenth.
        stage_.find("goText2").text = tot1 < tot2 ? "Your Team Lost!!" : "It's a Draw!!";
        park("PE");
        play(lose);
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
