#pragma once

#include <functional>
#include <string>

#include "rules/seat_decisions.h"

// The decisions of the built-in player in seat 1 (see SeatOnePlayer for how they reach the
// table). It plays a legal card drawn from the game's own random stream, so that a simulated
// game is still its seed and its decisions.
class BuiltInPlayer : public rules::SeatDecisions {
  public:
    // draw(n): a whole number in [0, n) from the game's random stream.
    explicit BuiltInPlayer(std::function<int(int)> draw) : draw_(std::move(draw)) {}

    // Two or more cards of the turned-up card's suit.
    bool ordersUp(const rules::SeatView& view) override;
    // The first suit, in the order hearts, diamonds, spades, clubs, of which it holds two or
    // more, other than the turned-down suit; otherwise a pass, unless it deals and may not pass:
    // then the suit it holds most of.
    std::string namesSuit(const rules::SeatView& view) override;
    // Its lowest card not of the trump suit's letter; its lowest card when all are.
    int givesUp(const rules::SeatView& view) override;
    // With the jack of trump, the other jack of trump's colour and the ace of trump.
    bool goesAlone(const rules::SeatView& view) override;
    // A legal card at random; -1 when it has none.
    int plays(const rules::SeatView& view) override;

  private:
    std::function<int(int)> draw_;
};
