#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "app/kept_statistics.h"
#include "app/statistics.h"
#include "app/table_choice.h"

namespace stage {
class Stage;
}

// The Statistics screen's controller. It shows one table's statistics at a time, first those of
// the table the settings choose, and moves among every table that has counts (the chosen one
// too, counts or not), in their order, round from the last to the first. A reset asks first:
// askReset() opens the question "resetPanel", whose answer is reset() or keep().
class StatisticsController {
  public:
    StatisticsController(stage::Stage& stage, KeptStatistics& statistics,
                         const TableChoice& chosen);

    const std::vector<TableChoice>& tables() const { return tables_; }
    const TableChoice& shownTable() const { return tables_[shown_]; }
    const Statistics& statistics() const { return statistics_.of(shownTable()); }
    void previousTable();
    void nextTable();

    void askReset();
    // Every count of the table shown back to zero, which the app keeps; `changed` then shows
    // the zeros.
    void reset();
    void keep();
    // Back to the menu.
    void back();

    // Shows what changed: another table, or a table's zeros.
    std::function<void()> changed;

  private:
    void show(std::size_t table);
    void closeQuestion();

    stage::Stage& stage_;
    KeptStatistics& statistics_;
    std::vector<TableChoice> tables_;
    std::size_t shown_ = 0;
};
