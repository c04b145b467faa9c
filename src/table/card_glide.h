#pragma once

#include "stage/geometry.h"
#include "stage/routine.h"
#include "table/glide_sums.h"

namespace stage {
class StageObject;
}
class GameManager;

// A card's straight glide with no easing, which the table's scheduler moves on by itself. It
// moves for the first time one frame after it sets out and its last step lands exactly on the
// end, however far a slow frame pushed t past 1. On arrival the table is told (and may set it
// out again) what the card is to show and, for a take-up, which slot of the dealer's hand it
// joins. With Reduce motion a glide longer than timing::calmGlideLimit is a fade instead, in
// the same time, so that nothing but the picture changes.
class CardGlide : public stage::Motion {
  public:
    CardGlide(GameManager& table, GlideSums& sums) : table_(table), sums_(sums) {}

    // Sets out from where the card's object stands now.
    void setOut(int card, stage::StageObject& object, stage::Vec2 to, float seconds, int state,
                int takeUpSlot);

    // The glide's card, and whether it ends in a take-up.
    int card() const { return card_; }
    bool takesUp() const { return takeUpSlot_ >= 0; }
    // Shown as a fade rather than a glide (Reduce motion, a long glide).
    bool fades() const { return fades_; }
    // Goes on from where the card stands now to `to` instead, arriving when it would have
    // arrived, and showing `state` there: only what is drawn changes, never when it lands.
    void redirect(stage::Vec2 to, int state);

    bool step(float dt) override;
    bool pass(int frames, float dt) override;
    void show() override;
    int framesLeft(float dt) const override;
    void arrived() override;

  private:
    // Puts the card where the glide stands at t (0..1, or past 1 once landed).
    void place(float t);
    stage::Vec2 at(float t) const;  // where the card is drawn at t, from where it was redirected
    bool onSums(float s) const { return taken_ == 0 || (taken_ > 0 && s == sumsStep_); }
    GlideSums::Sums sumsFor(float s) const;
    // The same sums, step by step, that the frames make.
    void advance(int frames, float dt);

    GameManager& table_;
    GlideSums& sums_;
    int card_ = 0;
    int state_ = 0;
    int takeUpSlot_ = -1;
    stage::StageObject* object_ = nullptr;
    stage::Vec2 start_;
    stage::Vec2 end_;
    float from_ = 0;  // the part of the way gone when it set out from start_ (0 but redirected)
    float time_ = 1;
    float t_ = 0;
    // Reduce motion: the glide is too long to be shown as one, so the card fades out where it
    // was and in where it goes, in the glide's own time.
    bool fades_ = false;
    // Frames of one step taken from 0, so that t is the table's sum after as many; -1 once a
    // frame of another length took it off them.
    int taken_ = 0;
    mutable GlideSums::Sums kindSums_{nullptr, 0};
    mutable float sumsStep_ = 0;
};
