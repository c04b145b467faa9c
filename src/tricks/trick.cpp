/*
 * Runs the tricks of a hand, from the opening lead to the scoring. nextInTrick passes the turn on
 * or, when the trick is complete, calls checkHand, which marks the winner and starts the pause
 * that ends in clearMeNow. There the cards are collected, the trick is counted and a winning
 * computer seat is set to lead. `turner` is the seat that led the trick and `turn` the seat to
 * act; both move to the winner between tricks.
 */
#include <array>
#include <string>

#include "rules/trick_rules.h"
#include "rules/turns.h"
#include "stage/stage.h"
#include "table/game_manager.h"
#include "table/seats.h"
#include "table/table_observer.h"
#include "table/timing.h"

void GameManager::checkHand() {
    std::vector<SeatCard> played;
    played.reserve(4);
    // Walks the seats in playing order from the leader, wrapping from 4 to 1: with turner 3 it
    // visits 3, 4, 1, 2.
    for (int k = 0, seat = turner; k < 4; ++k, seat = seat % 4 + 1) {
        const int thrown = seatState(seat).thrown;
        if (!rules::sitsOut(seat, meAlone) && thrown != kNoCard) {
            played.push_back({seat, {card(thrown).suit(), card(thrown).frank}});
        }
    }
    const TrickVerdict verdict = judgeTrick(played, trump);
    if (stage_.keepsLog()) {
        // Indexed by seat, not by playing order; a seat without a card logs 0.
        std::array<int, 4> franks{};
        for (const SeatCard& c : played) {
            franks.at(static_cast<std::size_t>(c.seat - 1)) = c.card.frank;
        }
        stage_.log("checking Hand " + std::to_string(franks[0]) + " " + std::to_string(franks[1]) +
                   " " + std::to_string(franks[2]) + " " + std::to_string(franks[3]) + " " +
                   std::to_string(verdict.bestTrump));
    }
    const int winner = verdict.winner + 1;
    // Stays set while the trick is on show, until clearMeNow has counted it.
    seatState(winner).wonTrick = true;
    if (observer != nullptr) {
        observer->trick(winner);
    }
    // Said at the winner while the trick stays on show.
    static constexpr std::array<const char*, 4> kTakes = {
        "You take the trick", "Left takes the trick", "Partner takes the trick",
        "Right takes the trick"};
    popup(kTakes.at(static_cast<std::size_t>(winner - 1)), seatFields(winner).marker);
    stage_.startHoldable(hangOnforFewSeconds());
}

void GameManager::clearMeNow() {
    const int winner = trickWinner();
    if (winner != 0) {
        // Off the screen on the winner's side.
        const std::array<stage::Vec2, 4> piles = {{
            {static_cast<float>(scrW * 500 / 1280), static_cast<float>(scrH * -100 / 800)},
            {static_cast<float>(scrW * -200 / 1280), static_cast<float>(scrH * 600 / 800)},
            {static_cast<float>(scrW * 600 / 1280), static_cast<float>(scrH * 1380 / 800)},
            {static_cast<float>(scrW * 1400 / 1280), static_cast<float>(scrH * 600 / 800)},
        }};
        const stage::Vec2 to = piles[static_cast<std::size_t>(winner - 1)];
        // When the user plays alone, the partner's card is left out of the collection.
        for (int thrown : {ai1Throw, meAlone ? kNoCard : ai2Throw, ai3Throw, myThrow}) {
            if (thrown != kNoCard) {
                MoveTo(thrown, to, pace(timing::trickCollected), Card::kFaceDown);
            }
        }
        play(suitSel);
        // resetTurn asks trickWinner again, so it runs while the winner's wonTrick is still set.
        resetTurn();
        SeatState& won = seatState(winner);
        ++won.handCtr;
        won.wonTrick = false;
        // Seats 2 and 4 share one count, seats 1 and 3 the other: with 2 tricks at seat 2 and 1 at
        // seat 4, bHands reads 3.
        if (winner == 2 || winner == 4) {
            stage_.find("bHands").text = std::to_string(ai1HandCtr + ai3HandCtr);
        } else {
            stage_.find("aHands").text = std::to_string(myHandCtr + ai2HandCtr);
        }
    }
    // Five tricks over all seats end the hand. Scoring comes before the tests below, so they see
    // the state it leaves.
    if (myHandCtr + ai1HandCtr + ai2HandCtr + ai3HandCtr == 5) {
        scoreHand();
    }
    if (LevelOver) {
        endGameIfOver();
    }
    if (turn >= 2 && !LevelOver && !GameOver) {
        stage_.startHoldable(playNow());
    }
}

void GameManager::startPlay() {
    turn = turner = rules::firstLeader(dealerSeat(), meAlone);
    // The user's tap plays the first card when the user leads.
    if (turn != 1) {
        stage_.startHoldable(playNow());
    }
    // From here on throwMe takes a thrown card as a play, no longer as the dealer's discard.
    faceupSwapped = true;
    dealDone = true;
}

void GameManager::nextInTrick() {
    if (turner < 1 || turner > 4 || turn < 1 || turn > 4) {
        return;
    }
    // 0 means that the trick is complete; any other value is the seat that plays next.
    const int next = rules::nextToPlay(turner, turn, meAlone);
    if (next == 0) {
        checkHand();
    } else if (next == 1) {
        turn = 1;  // the user's tap goes on
    } else {
        turn = next;
        stage_.startHoldable(playNow());
    }
}

// Makes the winner both leader and seat to act; with no winner marked, both stay as they are.
void GameManager::resetTurn() {
    const int seat = trickWinner();
    if (seat != 0) {
        turn = turner = seat;
    }
}

stage::Routine GameManager::hangOnforFewSeconds() {
    co_await stage::waitSeconds(pace(timing::trickOnShow));
    clearMeNow();
}

stage::Routine GameManager::playNow() {
    co_await stage::waitSeconds(pace(timing::computerPlays));
    playAI();
}

// Throws card `no` for a computer seat, as a play or as the discard. The seat is the one in turn
// if that is 2 to 4; otherwise, while the exchange is open, it is a computer dealer. So when the
// user orders up at turn 1 with dealer 3, seat 3 throws.
void GameManager::throwMe(int no) {
    int seat = 0;
    if (turn >= 2 && turn <= 4) {
        seat = turn;
    } else if (!faceupSwapped && dealerSeat() != 1) {
        seat = dealerSeat();
    } else {
        return;
    }
    seatState(seat).thrown = no;
    if (!faceupSwapped) {
        layDiscardOnPile(seat, no);  // before the tricks: the dealer's discard
        return;
    }
    // The discard has returned above, so the observer hears here of cards played to a trick.
    if (observer != nullptr) {
        observer->play(seat, no);
    }
    Card& c = card(no);
    c.state = Card::kFaceUp;
    c.flipCard();
    play(table);
    MoveTo(no, stackPos[static_cast<std::size_t>(seat - 1)], pace(timing::computerCardGlide),
           Card::kFaceUp);
    stage_.raiseToTop(c.object());
    const SeatFields& f = seatFields(seat);
    std::vector<int>& hand = seatState(f.seat).cardsList;
    for (std::size_t slot = 0; slot < 5; ++slot) {
        if (hand.at(slot) == no) {
            // The slot is marked rather than erased: loops over a hand read five slots with at(),
            // which throws on a shorter list.
            hand[slot] = kPlayed;
            --seatState(f.seat).cardCtr;
            rearrangeComputerSeat(seat);
        }
    }
}
