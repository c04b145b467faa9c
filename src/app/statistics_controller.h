#pragma once

#include <functional>

#include "app/statistics.h"

namespace stage {
class Stage;
}

// The Statistics screen's controller. A reset asks first: askReset() opens the question
// "resetPanel", whose answer is reset() or keep().
class StatisticsController {
  public:
    StatisticsController(stage::Stage& stage, Statistics& statistics)
        : stage_(stage), statistics_(statistics) {}

    const Statistics& statistics() const { return statistics_; }
    void askReset();
    // Every count back to zero, which the app keeps; `changed` then shows the zeros.
    void reset();
    void keep();
    // Back to the menu.
    void back();

    std::function<void()> changed;

  private:
    void closeQuestion();

    stage::Stage& stage_;
    Statistics& statistics_;
};
