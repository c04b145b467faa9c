#include "stage/finger_press.h"

#include <cmath>

#include "stage/stage.h"

namespace stage {

namespace {
// How far a finger may wander while it presses a button, in points: a steady finger's tremor.
// Further is a drag.
constexpr float kSlopPoints = 10;
}  // namespace

void FingerPress::down(Stage& stage, Vec2 point) {
    held_.reset();
    const StageObject* hit = stage.hitTest(point);
    if (hit == nullptr || hit->kind() != ObjectKind::Button) {
        stage.queueTap(point);
        return;
    }
    held_ = Held{&stage, hit->serial(), point, kSlopPoints * stage.display().pixelRatio};
}

void FingerPress::move(Vec2 point) {
    if (held_ && std::hypot(point.x - held_->at.x, point.y - held_->at.y) > held_->slop) {
        held_.reset();
    }
}

void FingerPress::up(Stage& stage, Vec2 point) {
    move(point);
    if (!held_) {
        return;
    }
    const Held held = *held_;
    held_.reset();
    const StageObject* hit = stage.hitTest(point);
    if (held.stage == &stage && hit != nullptr && hit->serial() == held.button) {
        stage.queueTap(point);
    }
}

}  // namespace stage
