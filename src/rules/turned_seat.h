#pragma once

#include "rules/seat_decisions.h"

namespace rules {

// What a seat knows, as if it sat two seats further round the table: seat 1 sees as seat 3,
// 2 as 4, and the teams trade places. The computer seats' card rules name only seats 2 to 4;
// turned by two, seat 1 plays by the rules of seat 3.
SeatView turnedByTwo(const SeatView& view);

// Another seat's decisions, made on the view turned by two.
class TurnedSeat : public SeatDecisions {
  public:
    explicit TurnedSeat(SeatDecisions& decisions) : decisions_(decisions) {}
    bool ordersUp(const SeatView& view) override { return decisions_.ordersUp(turnedByTwo(view)); }
    std::string namesSuit(const SeatView& view) override {
        return decisions_.namesSuit(turnedByTwo(view));
    }
    int givesUp(const SeatView& view) override { return decisions_.givesUp(turnedByTwo(view)); }
    bool goesAlone(const SeatView& view) override {
        return decisions_.goesAlone(turnedByTwo(view));
    }
    int plays(const SeatView& view) override { return decisions_.plays(turnedByTwo(view)); }

  private:
    SeatDecisions& decisions_;
};

}  // namespace rules
