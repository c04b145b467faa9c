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
    Glide(stage::StageObject& o, stage::Vec2 from, stage::Vec2 to, float seconds,
          ArrivalCounts& arrivals)
        : object(o), start(from), end(to), time(seconds), counts(arrivals) {}

    stage::StageObject& object;
    stage::Vec2 start;
    stage::Vec2 end;
    float time;
    ArrivalCounts& counts;
    float t = 0;

    bool step(float dt) override {
        t += dt / time;
        moved(1, dt);
        object.setPosition(start + (end - start) * std::min(t, 1.0f));
        if (t < 1) {
            return false;
        }
        object.setPosition(end);
        return true;
    }
    bool pass(int frames, float dt) override {
        // The same sum, step by step, that the frames would make.
        const float stepT = dt / time;
        for (int i = 0; i < frames; ++i) {
            t += stepT;
        }
        moved(frames, dt);
        return t >= 1;
    }
    void show() override { object.setPosition(start + (end - start) * std::min(t, 1.0f)); }
    int framesLeft(float dt) const override {
        if (known_.dt != dt || known_.t != t) {
            const float step = dt / time;
            int frames = 0;
            if (t == 0) {
                frames = counts.fromStart(step);
            } else if (t == step) {
                // One frame on from the start: 0 + step is step exactly.
                frames = std::max(1, counts.fromStart(step) - 1);
            } else {
                frames = ArrivalCounts::count(t, step);
            }
            known_ = {dt, t, frames};
        }
        return known_.frames;
    }

  private:
    // The frames left as last counted: every frame of the same dt adds the same step to t
    // that the count added, so it takes exactly one off, and the count need not be made again.
    struct Count {
        float dt = -1;
        float t = 0;
        int frames = 0;
    };
    mutable Count known_;
    void moved(int frames, float dt) {
        if (known_.dt == dt && known_.frames > frames) {
            known_ = {dt, t, known_.frames - frames};
        }
    }
};
}  // namespace

stage::Routine GameManager::glide(int card, stage::Vec2 position, float time, int state,
                                  int takeUpSlot) {
    Card& c = this->card(card);
    Glide motion(c.object(), c.object().position(), position, time, arrivals_);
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
