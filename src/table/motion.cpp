#include <algorithm>

#include "rules/turns.h"
#include "stage/stage.h"
#include "table/game_manager.h"
#include "table/seats.h"
#include "table/timing.h"

namespace {
// A straight glide with no easing. It moves for the first time one frame after its start and
// its last step lands exactly on the end, however far a slow frame pushed t past 1.
struct Glide : stage::Motion {
    Glide(stage::StageObject& o, stage::Vec2 from, stage::Vec2 to, float seconds, GlideSums& sums)
        : object(o), start(from), end(to), time(seconds), table(sums) {}

    stage::StageObject& object;
    stage::Vec2 start;
    stage::Vec2 end;
    float time;
    GlideSums& table;
    float t = 0;

    bool step(float dt) override {
        advance(1, dt);
        object.setPosition(start + (end - start) * std::min(t, 1.0f));
        if (t < 1) {
            return false;
        }
        object.setPosition(end);
        return true;
    }
    bool pass(int frames, float dt) override {
        advance(frames, dt);
        return t >= 1;
    }
    void show() override { object.setPosition(start + (end - start) * std::min(t, 1.0f)); }
    int framesLeft(float dt) const override {
        const float s = dt / time;
        if (onSums(s)) {
            return std::max(1, sumsFor(s).frames - taken_);
        }
        float u = t;
        int frames = 0;
        do {
            u += s;
            ++frames;
        } while (u < 1);
        return frames;
    }

  private:
    // Frames of one step taken from 0, so that t is the table's sum after as many; -1 once a
    // frame of another length took it off them.
    int taken_ = 0;
    mutable GlideSums::Sums sums_{nullptr, 0};
    mutable float sumsStep_ = 0;

    bool onSums(float s) const { return taken_ == 0 || (taken_ > 0 && s == sumsStep_); }
    GlideSums::Sums sumsFor(float s) const {
        if (sums_.sums == nullptr || s != sumsStep_) {
            sums_ = table.fromStart(s);
            sumsStep_ = s;
        }
        return sums_;
    }
    // The same sums, step by step, that the frames make.
    void advance(int frames, float dt) {
        const float s = dt / time;
        if (frames <= 0) {
            return;
        }
        if (onSums(s)) {
            const GlideSums::Sums sums = sumsFor(s);
            if (taken_ + frames <= sums.frames) {
                taken_ += frames;
                t = sums.sums[taken_ - 1];
                return;
            }
        }
        taken_ = -1;
        for (int i = 0; i < frames; ++i) {
            t += s;
        }
    }
};
}  // namespace

stage::Routine GameManager::glide(int card, stage::Vec2 position, float time, int state,
                                  int takeUpSlot) {
    Card& c = this->card(card);
    Glide motion(c.object(), c.object().position(), position, time, glideSums_);
    co_await stage::untilArrived(motion);
    c.state = state;
    c.flipCard();
    if (takeUpSlot >= 0) {
        takenUp(takeUpSlot);
    }
}

stage::Routine GameManager::MoveTo(int card, stage::Vec2 position, float time, int state) {
    return glide(card, position, time, state, -1);
}

stage::Routine GameManager::MoveToDiscard(int card, stage::Vec2 position, float time, int state,
                                          int no) {
    return glide(card, position, time, state, no);
}

void GameManager::takenUp(int no) {
    // The turned-up card joins the dealer's hand in the slot of the card given up.
    const int dealer = dealerSeat();
    if (rules::sitsOut(dealer, meAlone)) {
        // The partner went out while the card was on its way: it follows the partner's cards.
        stage_.startHoldable(
            MoveTo(23, card(22).object().position(), pace(timing::partnerLeaves), Card::kFaceDown));
        return;
    }
    std::vector<int>& hand = seatState(dealer).cardsList;
    hand.at(static_cast<std::size_t>(no)) = 23;
    if (dealer != 1) {
        rearrangeComputerSeat(dealer);
        if (maker == 1 && !choiceAlone) {
            // The user made trump and has not answered yet: ask (again) about playing alone.
            show(Dialog::Alone);
        }
        return;
    }
    sortMe();
    rearrangeMine();
    faceupSwapped = true;
    // When the user made trump, play starts with the answer about playing alone.
    if (turner != 1 && maker != 1) {
        startPlay();
    }
}
