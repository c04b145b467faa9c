#pragma once

#include <array>

#include "rules/course.h"
#include "rules/deal_solver.h"
#include "rules/seat_decisions.h"

// A referee for the bench that sees every card, to find where the Strong seats lose by not
// seeing them: each hand's outcome with every card open against its outcome at the table, and
// each card a Strong seat chose against the best card with every card open. No player ever
// reads it.
struct RefereeTally {
    // Hands by who made trump (a Strong seat, another), alone or not, then the makers' tricks
    // open-card at the first card and at the table, each as 0 (two or fewer), 3, 4 or 5.
    std::array<std::array<std::array<std::array<long, 4>, 4>, 2>, 2> outcomes{};
    // Card decisions with two or more cards to choose from, by trick, place in the trick and
    // side (0 makers, 1 defenders): how many, how many chose worse than the best open card,
    // and the hand's points so lost.
    struct Choices {
        long decisions = 0;
        long worse = 0;
        long pointsLost = 0;
    };
    std::array<std::array<std::array<Choices, 2>, 4>, 5> choices{};

    void add(const RefereeTally& other);
    void print() const;
};

class OpenCardReferee {
  public:
    // Called before every move: notes the open-card outcome at each hand's first card.
    void look(const rules::Course& c);
    // When the hand is scored: `strongMaker` says whether a Strong seat made trump.
    void handScored(const rules::Course& c, bool strongMaker);
    // A Strong seat chose `slot` in `view`, before it is played.
    void cardChosen(const rules::Course& c, const rules::SeatView& view, int slot);
    const RefereeTally& tally() const { return tally_; }

  private:
    // The position now with every card open, the trick under way replayed.
    rules::PlayState positionNow(const rules::Course& c);
    int makersTricks(const rules::PlayState& s);

    rules::DealSolver solver_;
    int openTricks_ = -1;  // this hand's open-card outcome, -1 before its first card
    RefereeTally tally_;
};
