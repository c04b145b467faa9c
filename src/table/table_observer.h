#pragma once

#include <array>
#include <string>

#include "table/user_decision.h"

// Hears what happens at the table, in order: for a trace of a game, never for its rules. The
// table calls it only when one is attached; it must not touch the table. Each event does
// nothing unless an observer overrides it, so that one hears only what it counts.
class TableObserver {
  public:
    virtual ~TableObserver() = default;
    // A new table: a new game, whether or not the one before it ended.
    virtual void newTable() {}
    // hand counts the hands of this game from 1 (a redeal keeps it); values[i] is the card
    // value that card object i shows in this deal.
    virtual void deal(int /*hand*/, int /*dealer*/, const std::array<int, 24>& /*values*/) {}
    // round is 1 or 2; action "pass", "order" or "name"; suit the suit made, "" for a pass.
    virtual void bid(int /*seat*/, int /*round*/, const std::string& /*action*/,
                     const std::string& /*suit*/) {}
    // The user's answer about playing alone, or a computer seat that goes alone.
    virtual void alone(int /*seat*/, bool /*alone*/) {}
    virtual void discard(int /*seat*/, int /*card*/) {}
    virtual void play(int /*seat*/, int /*card*/) {}
    virtual void trick(int /*winner*/) {}
    virtual void redeal(int /*dealer*/) {}
    virtual void hand(int /*maker*/, bool /*alone*/, std::array<int, 2> /*tricks*/,
                      std::array<int, 2> /*points*/, std::array<int, 2> /*totals*/) {}
    // result "win", "loss" or "draw", from the user's team's side.
    virtual void game(std::array<int, 2> /*totals*/, const std::string& /*result*/, int /*hands*/) {
    }
    // The answer the Hint button showed for the question open, as the user would give it. No
    // part of the game's course: nothing is answered until the user answers.
    virtual void hint(const UserDecision& /*suggested*/) {}
};
