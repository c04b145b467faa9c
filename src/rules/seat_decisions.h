#pragma once

#include <string>
#include <vector>

#include "rules/seat_view.h"
#include "rules/slot_list.h"

namespace rules {

// What a seat knows when it must decide: its own five slots and what lies open on the table.
// The table fills it; a decision reads nothing else, so a game is its seed and the decisions
// made in it, and the same decisions replay it.
struct SeatView {
    int seat = 0;        // 1..4
    SeatHand hand;       // its slots; franks are trump ranks once trump is made
    Suit turnedSuit;     // the turned-up card's suit (turned down in the second round)
    Suit trump;          // none while trump is being made
    TrickPicture trick;  // the trick so far, as the seat's card choice reads it
    int turner = 0;      // the seat that led the trick
    Suit led;            // the led card's printed suit; none when the seat leads
    SlotList legal;      // the slots it may play now (legalSlots)
    // Diagnostic lines a decision writes for the log, when the table wants them.
    std::vector<std::string>* log = nullptr;
};

// One seat's decisions, asked by the table in turn. The computer seats' rules are one
// implementation (ComputerSeat); the built-in player of seat 1 is another. A new player is a
// new implementation of these five questions.
class SeatDecisions {
  public:
    virtual ~SeatDecisions() = default;
    // First round: take the turned-up card's suit as trump.
    virtual bool ordersUp(const SeatView& view) = 0;
    // Second round: the suit letter to name, or "" to pass.
    virtual std::string namesSuit(const SeatView& view) = 0;
    // As dealer, after an order-up: the slot to give up for the turned-up card.
    virtual int givesUp(const SeatView& view) = 0;
    // As maker: play alone, the partner sitting out.
    virtual bool goesAlone(const SeatView& view) = 0;
    // In a trick: the slot to play, one of view.legal.
    virtual int plays(const SeatView& view) = 0;
};

// The computer seats' rules.
class ComputerSeat : public SeatDecisions {
  public:
    bool ordersUp(const SeatView& view) override;
    std::string namesSuit(const SeatView& view) override;
    int givesUp(const SeatView& view) override;
    bool goesAlone(const SeatView& view) override;
    int plays(const SeatView& view) override;
};

}  // namespace rules
