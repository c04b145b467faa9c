/*
 * Makes one computer seat's bid, as a routine spread over frames: think, pause, then order up,
 * name a suit or pass. An order goes on to the dealer's swap, a named suit to the question of
 * playing alone, and a pass to the next seat.
 */
#include "stage/stage.h"
#include "table/game_manager.h"
#include "table/seats.h"
#include "table/suits.h"
#include "table/table_observer.h"
#include "table/timing.h"
#include "words/words.h"

stage::Routine GameManager::aiToChooseTrump() {
    thinkAhead(course_, turn, faceupRound ? rules::Question::OrderUp : rules::Question::NameSuit);
    co_await stage::waitSeconds(pace(timing::computerThinks));
    while (!thinkThisFrame()) {
        co_await stage::nextFrame();
    }
    // Checked again because the table may have moved on during the waits above.
    if (course_.phase() != rules::Phase::Bidding || turn < 2 || turn > 4) {
        co_return;
    }
    const int seat = turn;
    const SeatFields& f = seatFields(seat);
    rules::SeatDecisions& decisions = seatDecisions(seat);
    const rules::SeatView view = seatView(seat);

    if (faceupRound && decisions.ordersUp(view)) {
        tell().bid(seat, 1, "order", std::string(view.turnedSuit.letters()));
        course_.orderUp(seat);
        popup(words::kOrderItUp, f.marker);
        showBadges(seat);
        displayTrumpInPos(trump);
        play(openSnd);
        dealerSwapsTrump();
        co_return;
    }
    // In the first round the name stays empty, so a seat that did not order up falls through to
    // the pass below.
    std::string named = faceupRound ? "" : decisions.namesSuit(view);
    if (!faceupRound && named.empty() && !course_.mayPass(seat)) {
        // A dealer that must name and would pass names by the computer seats' rule, which
        // always finds a suit.
        named = computerRules_.namesSuit(view);
    }
    tell().bid(seat, faceupRound ? 1 : 2, named.empty() ? "pass" : "name", named);
    if (!named.empty()) {
        course_.nameSuit(seat, named);
        popup(std::string(words::kISet) + suitFacts(named)->name, f.marker);
        play(openSnd);
        showBadges(seat);
        displayTrumpInPos(trump);
        // False means that play is left to the user's answer or to a routine still thinking;
        // starting it here as well would start it twice.
        if (askAlone()) {
            startPlay();
        }
        co_return;
    }
    course_.pass(seat);
    popup(words::kPass, f.marker);
    whoNext();
}
