#include "app/statistics_controller.h"

#include "stage/parking.h"
#include "stage/stage.h"

void StatisticsController::askReset() {
    const stage::Vec2 centre{static_cast<float>(stage_.width()) / 2,
                             static_cast<float>(stage_.height()) / 2};
    stage_.find("darkPanel").setPosition(centre);
    stage_.find("resetPanel").setPosition(centre);
}

void StatisticsController::reset() {
    statistics_ = {};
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
