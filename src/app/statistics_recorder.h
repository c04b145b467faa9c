#pragma once

#include "app/statistics.h"
#include "table/table_observer.h"

// Counts the player's statistics from what happens at the table, as it happens.
class StatisticsRecorder : public TableObserver {
  public:
    explicit StatisticsRecorder(Statistics& statistics) : statistics_(statistics) {}

    void hand(int maker, bool alone, std::array<int, 2> tricks, std::array<int, 2>,
              std::array<int, 2>) override {
        statistics_.countHand(maker, alone, tricks);
    }
    void game(std::array<int, 2>, const std::string& result, int) override {
        statistics_.countGame(result);
    }

  private:
    Statistics& statistics_;
};
