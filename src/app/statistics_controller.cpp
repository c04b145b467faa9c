/*
 * Keeps a sorted list of tables and the index of the one shown, which the two steps move round its
 * ends, and calls `changed` after each step or reset so that the screen reads the counts afresh.
 */
#include "app/statistics_controller.h"

#include <algorithm>

#include "stage/parking.h"
#include "stage/stage.h"

StatisticsController::StatisticsController(stage::Stage& stage, KeptStatistics& statistics,
                                           const TableChoice& chosen)
    : stage_(stage), statistics_(statistics), tables_(statistics.tables()) {
    // This search needs the list sorted by TableChoice's own order; a chosen table it lacks goes
    // in at its sorted place, so the find below always succeeds.
    const auto at = std::lower_bound(tables_.begin(), tables_.end(), chosen);
    if (at == tables_.end() || *at != chosen) {
        tables_.insert(at, chosen);
    }
    shown_ = static_cast<std::size_t>(std::find(tables_.begin(), tables_.end(), chosen) -
                                      tables_.begin());
}

void StatisticsController::previousTable() {
    // Adding the size first keeps the unsigned index from passing below zero: of 3 tables, 0 goes
    // to (0 + 3 - 1) % 3 = 2.
    show((shown_ + tables_.size() - 1) % tables_.size());
}

void StatisticsController::nextTable() {
    show((shown_ + 1) % tables_.size());
}

void StatisticsController::show(std::size_t table) {
    shown_ = table;
    if (changed) {
        changed();
    }
}

void StatisticsController::askReset() {
    const stage::Vec2 centre{static_cast<float>(stage_.width()) / 2,
                             static_cast<float>(stage_.height()) / 2};
    stage_.find("darkPanel").setPosition(centre);
    stage_.find("resetPanel").setPosition(centre);
}

void StatisticsController::reset() {
    statistics_.reset(shownTable());
    closeQuestion();
    if (changed) {
        changed();
    }
}

void StatisticsController::keep() {
    closeQuestion();
}

void StatisticsController::back() {
    stage_.requestScreen("Menu");
}

void StatisticsController::closeQuestion() {
    stage_.find("darkPanel").setPosition(kDarkParked);
    stage_.find("resetPanel").setPosition(kParked);
}
