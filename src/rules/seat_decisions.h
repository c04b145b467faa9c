#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "rules/seat_view.h"
#include "rules/slot_list.h"
#include "rules/variant.h"

namespace rules {

// A trick as a seat saw it: who led, each seat's card value (index seat - 1; 0 for none yet, or
// for a seat sitting out) and who took it (0 while it is under way).
struct SeenTrick {
    int leader = 0;
    std::array<int, 4> values{};
    int winner = 0;
};

// What a seat knows when it must decide: its own five slots and what lies open on the table,
// now and earlier in the hand. The course fills it; a decision reads nothing else, so a game is
// its seed and the decisions made in it, and the same decisions replay it.
struct SeatView {
    int seat = 0;        // 1..4
    SeatHand hand;       // its slots; franks are trump ranks once trump is made
    Suit turnedSuit;     // the turned-up card's suit (turned down in the second round)
    Suit trump;          // none while trump is being made
    TrickPicture trick;  // the trick so far, as the computer seats' card rules read it
    int turner = 0;      // bidding: the seat after the dealer; tricks: the seat that led
    Suit led;            // the led card's printed suit; none when the seat leads
    SlotList legal;      // the slots it may play now (legalSlots)

    // What else is open to every seat.
    int dealer = 0;
    int turnedCard = 0;                 // the turned-up card's value
    bool turnedDown = false;            // nobody ordered it up: the second round
    int passes = 0;                     // passes so far this hand (4 and more: the second round)
    int maker = 0;                      // the seat that made trump, 0 while none has
    int aloneSeat = 0;                  // the seat that plays alone, 0 for none
    int discard = 0;                    // the value this seat gave up as dealer, 0 for none
    std::array<SeenTrick, 5> tricks{};  // this hand's tricks, the one under way included
    int tricksPlayed = 0;            // complete tricks; tricks[tricksPlayed] is the one under way
    std::array<int, 2> tricksWon{};  // this hand, team 1 (seats 1 and 3) and team 2
    std::array<int, 2> score{};      // the game's points, team 1 and team 2
    Variant variant;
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
