/*
 * Fans the events of one table out to a list of observers held by pointer. The overrides pass
 * their arguments on unchanged through each(), which walks the list by place, so one observer is
 * done with an event before the next one gets it. The pointers are not deleted here: an observer
 * must outlive its place in the list, or be taken out first with set(place, nullptr).
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "table/table_observer.h"

// Several observers behind the table's one: every event goes to each of them in turn. Null
// entries are skipped, so a place can stay reserved for an observer attached later.
class TableObservers : public TableObserver {
  public:
    // The number of places is fixed here, since set() replaces an entry but adds none.
    explicit TableObservers(std::vector<TableObserver*> observers)
        : observers_(std::move(observers)) {}
    // at() throws std::out_of_range for a place beyond the list.
    void set(std::size_t place, TableObserver* observer) { observers_.at(place) = observer; }

    void newTable() override {
        each([&](TableObserver& o) { o.newTable(); });
    }
    void deal(int hand, int dealer, const std::array<int, 24>& values) override {
        each([&](TableObserver& o) { o.deal(hand, dealer, values); });
    }
    void bid(int seat, int round, const std::string& action, const std::string& suit) override {
        each([&](TableObserver& o) { o.bid(seat, round, action, suit); });
    }
    void alone(int seat, bool alone) override {
        each([&](TableObserver& o) { o.alone(seat, alone); });
    }
    void discard(int seat, int card) override {
        each([&](TableObserver& o) { o.discard(seat, card); });
    }
    void play(int seat, int card) override {
        each([&](TableObserver& o) { o.play(seat, card); });
    }
    void trick(int winner) override {
        each([&](TableObserver& o) { o.trick(winner); });
    }
    void redeal(int dealer) override {
        each([&](TableObserver& o) { o.redeal(dealer); });
    }
    void hand(int maker, bool alone, std::array<int, 2> tricks, std::array<int, 2> points,
              std::array<int, 2> totals) override {
        each([&](TableObserver& o) { o.hand(maker, alone, tricks, points, totals); });
    }
    void game(std::array<int, 2> totals, const std::string& result, int hands) override {
        each([&](TableObserver& o) { o.game(totals, result, hands); });
    }
    void hint(const UserDecision& suggested) override {
        each([&](TableObserver& o) { o.hint(suggested); });
    }

  private:
    // An exception from one observer leaves the loop, so the places after it miss that event.
    template <class F>
    void each(F f) {
        // set() assigns an element without resizing, so calling it from inside an event keeps this
        // loop valid.
        for (TableObserver* o : observers_) {
            if (o != nullptr) {
                f(*o);
            }
        }
    }
    std::vector<TableObserver*> observers_;
};
