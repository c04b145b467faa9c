/*
 * Sits between a running table and two receivers: the caller's SimulationSummary and, when a
 * stream is given, a JsonTrace. An event first updates the totals it bears on, if any, and is then
 * passed to the trace with its arguments unchanged, so the trace keeps the order in which the
 * table reported. The summary is changed in place as play goes on, which lets playOnTable use its
 * count of games as the loop's condition.
 */
#pragma once

#include <array>
#include <optional>
#include <ostream>
#include <string>

#include "app/sim/simulator.h"
#include "app/sim/trace.h"
#include "table/table_observer.h"

// Counts what the summary reports and passes every event on to the trace, if any.
class Tally : public TableObserver {
  public:
    // Kept out of the summary: playOnTable compares it with the last value it saw to start a new
    // game's frame budget.
    int tables = 0;  // tables entered so far

    // With WhenFull, lines may stay in the trace's buffer until this object is destroyed, so the
    // stream must outlive it.
    Tally(SimulationSummary& summary, std::ostream* trace) : s_(summary) {
        if (trace != nullptr) {
            trace_.emplace(*trace, JsonTrace::Writes::WhenFull);
        }
    }
    void newTable() override {
        ++tables;
        forward([&](TableObserver& t) { t.newTable(); });
    }
    void deal(int hand, int dealer, const std::array<int, 24>& values) override {
        forward([&](TableObserver& t) { t.deal(hand, dealer, values); });
    }
    void bid(int seat, int round, const std::string& action, const std::string& suit) override {
        forward([&](TableObserver& t) { t.bid(seat, round, action, suit); });
    }
    void alone(int seat, bool alone) override {
        forward([&](TableObserver& t) { t.alone(seat, alone); });
    }
    void discard(int seat, int card) override {
        forward([&](TableObserver& t) { t.discard(seat, card); });
    }
    void play(int seat, int card) override {
        forward([&](TableObserver& t) { t.play(seat, card); });
    }
    void trick(int winner) override {
        forward([&](TableObserver& t) { t.trick(winner); });
    }
    void redeal(int dealer) override {
        ++s_.redeals;
        forward([&](TableObserver& t) { t.redeal(dealer); });
    }
    void hand(int maker, bool alone, std::array<int, 2> tricks, std::array<int, 2> points,
              std::array<int, 2> totals) override {
        ++s_.hands;
        s_.points += points[0] + points[1];
        forward([&](TableObserver& t) { t.hand(maker, alone, tricks, points, totals); });
    }
    // A result other than these three words would raise the number of games but none of the
    // outcomes.
    void game(std::array<int, 2> totals, const std::string& result, int hands) override {
        ++s_.games;
        s_.team1Wins += result == "win" ? 1 : 0;
        s_.team2Wins += result == "loss" ? 1 : 0;
        s_.draws += result == "draw" ? 1 : 0;
        forward([&](TableObserver& t) { t.game(totals, result, hands); });
    }

  private:
    // The callbacks capture by reference, which holds because they run before the event's method
    // returns.
    template <class F>
    void forward(F f) {
        if (trace_) {
            f(*trace_);
        }
    }
    SimulationSummary& s_;
    std::optional<JsonTrace> trace_;
};
