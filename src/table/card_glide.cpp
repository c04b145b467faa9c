/*
 * Moves one card along a straight line, or fades it, as t_ grows from 0 to 1. The scheduler's
 * calls come through step, or through pass and show, which split advancing from drawing. Equal
 * steps are looked up in the shared sums; uneven ones are added one by one.
 */
#include "table/card_glide.h"

#include <algorithm>

#include "stage/stage_object.h"
#include "table/game_manager.h"
#include "table/timing.h"

void CardGlide::setOut(int card, stage::StageObject& object, stage::Vec2 to, float seconds,
                       int state, int takeUpSlot) {
    card_ = card;
    state_ = state;
    takeUpSlot_ = takeUpSlot;
    object_ = &object;
    start_ = object.position();
    end_ = to;
    time_ = seconds;
    t_ = 0;
    taken_ = 0;
    fades_ = table_.reduceMotion && seconds > timing::calmGlideLimit;
    object.alpha = 1;
    from_ = 0;
}

void CardGlide::redirect(stage::Vec2 to, int state) {
    start_ = object_->position();
    end_ = to;
    state_ = state;
    // Capped below 1 so that at() never divides by zero.
    from_ = std::min(t_, 0.99f);
}

stage::Vec2 CardGlide::at(float t) const {
    // Redirected at 0.5, a card at t 0.75 is (0.75 - 0.5) / 0.5, halfway along its new line.
    return start_ + (end_ - start_) * ((std::min(t, 1.0f) - from_) / (1 - from_));
}

bool CardGlide::step(float dt) {
    advance(1, dt);
    place(t_);
    return t_ >= 1;
}

bool CardGlide::pass(int frames, float dt) {
    advance(frames, dt);
    return t_ >= 1;
}

void CardGlide::show() {
    place(t_);
}

void CardGlide::place(float t) {
    if (t >= 1) {
        object_->setPosition(end_);
        object_->alpha = 1;
        return;
    }
    if (!fades_) {
        object_->setPosition(at(t));
        return;
    }
    object_->setPosition(t < 0.5f ? start_ : end_);
    // Alpha is 0.5 at t 0.25, 0 at 0.5 where the card changes place, and 0.5 again at 0.75.
    object_->alpha = t < 0.5f ? 1 - 2 * t : 2 * t - 1;
}

int CardGlide::framesLeft(float dt) const {
    const float s = dt / time_;
    if (onSums(s)) {
        return std::max(1, sumsFor(s).frames - taken_);
    }
    float u = t_;
    int frames = 0;
    do {
        u += s;
        ++frames;
    } while (u < 1);
    return frames;
}

void CardGlide::arrived() {
    table_.landed(*this, card_, state_, takeUpSlot_);
}

GlideSums::Sums CardGlide::sumsFor(float s) const {
    // Looked up again only when the step changes, so later glides of the same length reuse it.
    if (kindSums_.sums == nullptr || s != sumsStep_) {
        kindSums_ = sums_.fromStart(s);
        sumsStep_ = s;
    }
    return kindSums_;
}

void CardGlide::advance(int frames, float dt) {
    const float s = dt / time_;
    if (frames <= 0) {
        return;
    }
    if (onSums(s)) {
        const GlideSums::Sums sums = sumsFor(s);
        if (taken_ + frames <= sums.frames) {
            taken_ += frames;
            t_ = sums.sums[taken_ - 1];
            return;
        }
    }
    // Off the sums from here until the next setOut, since t_ no longer matches a count of equal
    // steps.
    taken_ = -1;
    for (int i = 0; i < frames; ++i) {
        t_ += s;
    }
}
