/*
 * Carries a trick from a computer seat's card to its collection. playNow waits for the pause and
 * the seat's answer before the card is played, and throwMe lays a computer seat's card on the
 * table. checkHand announces the winner and starts the wait that ends in clearMeNow, which sweeps
 * the cards away, has the course collect the trick and then scores the hand or hands the lead to a
 * computer seat or the user.
 */
#include <array>
#include <string>

#include "rules/trick_rules.h"
#include "stage/stage.h"
#include "table/game_manager.h"
#include "table/seats.h"
#include "table/table_observer.h"
#include "table/timing.h"
#include "words/words.h"

void GameManager::checkHand() {
    const int winner = trickWinner();
    if (stage_.keepsLog()) {
        const rules::TrickRecord& trick =
            state_.tricks[static_cast<std::size_t>(state_.tricksPlayed)];
        std::array<int, 4> franks{};
        std::vector<rules::SeatCard> played;
        // Walks the seats in playing order, wrapping from 4 to 1: leader 3 gives 3, 4, 1, 2. The
        // ranks are stored by seat, so the log lists seats 1 to 4 whoever led, while the judge
        // gets the cards in the order played.
        for (int k = 0, seat = trick.leader; k < 4; ++k, seat = seat % 4 + 1) {
            const int c = trick.cards[static_cast<std::size_t>(seat - 1)];
            if (c != kNoCard) {
                franks.at(static_cast<std::size_t>(seat - 1)) = card(c).frank;
                played.push_back({seat, {card(c).suit(), card(c).frank}});
            }
        }
        const int bestTrump = rules::judgeTrick(played, trump).bestTrump;
        stage_.log("checking Hand " + std::to_string(franks[0]) + " " + std::to_string(franks[1]) +
                   " " + std::to_string(franks[2]) + " " + std::to_string(franks[3]) + " " +
                   std::to_string(bestTrump));
    }
    tell().trick(winner);
    // Said in the middle of the trick, the felt its four cards leave free, while the trick
    // stays on show.
    stage::Vec2 middle;
    for (const stage::Vec2& spot : stackPos) {
        middle = middle + spot * 0.25f;
    }
    popupAt(words::kTakesTheTrick.at(static_cast<std::size_t>(winner - 1)), middle);
    stage_.startHoldable(hangOnforFewSeconds());
}

void GameManager::clearMeNow() {
    const int winner = trickWinner();
    // Without a winner there is no side to sweep to: winner - 1 would index below the piles.
    if (winner == 0) {
        return;
    }
    // Off the screen on the winner's side.
    const std::array<stage::Vec2, 4> piles = {{
        {static_cast<float>(scrW * 500 / 1280), static_cast<float>(scrH * -100 / 800)},
        {static_cast<float>(scrW * -200 / 1280), static_cast<float>(scrH * 600 / 800)},
        {static_cast<float>(scrW * 600 / 1280), static_cast<float>(scrH * 1380 / 800)},
        {static_cast<float>(scrW * 1400 / 1280), static_cast<float>(scrH * 600 / 800)},
    }};
    const stage::Vec2 to = piles[static_cast<std::size_t>(winner - 1)];
    for (int seat : {2, 3, 4, 1}) {
        const int thrown = seatState(seat).thrown;
        if (thrown != kNoCard && !course_.sitsOut(seat)) {
            MoveTo(thrown, to, pace(timing::trickCollected), Card::kFaceDown);
        }
    }
    play(suitSel);
    // Collected only after the winner and each seat's thrown card have been read; the hand counts
    // and the turn are read after it.
    const rules::CollectOutcome outcome = course_.collectTrick();
    if (winner == 2 || winner == 4) {
        stage_.find("bHands").text = std::to_string(ai1HandCtr + ai3HandCtr);
    } else {
        stage_.find("aHands").text = std::to_string(myHandCtr + ai2HandCtr);
    }
    // The hand is scored first because endGameIfOver judges the game by the totals scoreHand has
    // just written.
    if (outcome != rules::CollectOutcome::NextTrick) {
        scoreHand();
        endGameIfOver();
    } else if (turn != 1) {
        stage_.startHoldable(playNow());
    } else {
        userToPlay();
    }
}

void GameManager::startPlay() {
    // The user's tap plays the first card when the user leads.
    if (turn != 1) {
        stage_.startHoldable(playNow());
    } else {
        userToPlay();
    }
}

stage::Routine GameManager::hangOnforFewSeconds() {
    // The pace divides the time, so the two seconds on show last one second at speed 2.
    co_await stage::waitSeconds(pace(timing::trickOnShow));
    clearMeNow();
}

stage::Routine GameManager::playNow() {
    thinkAhead(course_, turn, rules::Question::Play);
    co_await stage::waitSeconds(pace(timing::computerPlays));
    // The pause may end before the answer is worked out; giving up a frame at a time keeps the
    // table drawing meanwhile.
    while (!thinkThisFrame()) {
        co_await stage::nextFrame();
    }
    playAI();
}

void GameManager::throwMe(int no) {
    // Kept in a local so that the spot and the rearranged row belong to the seat that threw, even
    // if course_.play moves the turn on.
    const int seat = turn;
    // Seat 1 is the user, whose cards go through handleCards instead.
    if (seat < 2 || seat > 4) {
        return;
    }
    tell().play(seat, no);
    Card& c = card(no);
    c.state = Card::kFaceUp;
    c.flipCard();
    play(table);
    MoveTo(no, stackPos[static_cast<std::size_t>(seat - 1)], pace(timing::computerCardGlide),
           Card::kFaceUp);
    stage_.raiseToTop(c.object());
    course_.play(seat, no);
    rearrangeComputerSeat(seat);
}
