#pragma once

#include "app/statistics.h"
#include "table/table_observer.h"

// Counts the player's statistics from what happens at the table, as it happens.
class StatisticsRecorder : public TableObserver {
  public:
    explicit StatisticsRecorder(Statistics& statistics) : statistics_(statistics) {}

    // Whether anything was counted since the last call: then the statistics want saving.
    bool takeChanged() {
        const bool changed = changed_;
        changed_ = false;
        return changed;
    }

    void deal(int, int, const std::array<int, 24>&) override {}
    void bid(int, int, const std::string&, const std::string&) override {}
    void alone(bool) override {}
    void discard(int, int) override {}
    void play(int, int) override {}
    void trick(int) override {}
    void redeal(int) override {}
    void hand(int maker, bool alone, std::array<int, 2> tricks, std::array<int, 2>,
              std::array<int, 2>) override {
        statistics_.countHand(maker, alone, tricks);
        changed_ = true;
    }
    void game(std::array<int, 2>, const std::string& result, int) override {
        statistics_.countGame(result);
        changed_ = true;
    }

  private:
    Statistics& statistics_;
    bool changed_ = false;
};
