/*
 * Converts between parent-relative and screen positions and resolves activity by walking the
 * parent links on each call; nothing is cached.
 */
#include "stage/stage_object.h"

namespace stage {

Vec2 StageObject::position() const {
    Vec2 p = local_ + animationOffset;
    for (const StageObject* up = parent_; up != nullptr; up = up->parent_) {
        p = p + up->local_ + up->animationOffset;
    }
    return p;
}

void StageObject::setPosition(Vec2 p) {
    const Vec2 base = parent_ != nullptr ? parent_->position() : Vec2{};
    // The object's own offset comes off too, so position() returns p even mid-animation: parent at
    // 100, offset 5, p 130 stores 25.
    local_ = p - base - animationOffset;
}

bool StageObject::activeInTree() const {
    for (const StageObject* o = this; o != nullptr; o = o->parent_) {
        if (!o->active) {
            return false;
        }
    }
    return true;
}

}  // namespace stage
