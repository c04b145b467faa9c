#include "app/frame_loop.h"

#include <algorithm>
#include <utility>

#include "app/app.h"
#include "stage/frame_driver.h"
#include "stage/stage.h"

namespace {
// A stall (a dragged window, a debugger) must not fling the cards across the table.
constexpr double kLongestFrame = 0.25;
}  // namespace

FrameLoop::FrameLoop(App& app, stage::FrameDriver& driver, std::optional<double> stopAfter,
                     std::function<void()> beforeInput)
    : app_(app),
      driver_(driver),
      stopAfter_(stopAfter),
      beforeInput_(std::move(beforeInput)),
      last_(driver.now()),
      soundAudible_(app.stage().soundAudible()),
      visit_(app.visit()) {}

bool FrameLoop::step() {
    if (waiting_) {
        // The time waited passes on the game clock, up to the wake-up it waited for. It is
        // counted here, once the wait is over, since in the browser a wait ends between steps.
        waiting_ = false;
        const double t = driver_.now();
        const double slept =
            std::max(0.0, waitLimit_ ? std::min(t - last_, *waitLimit_) : t - last_);
        app_.stage().advanceIdle(1, static_cast<float>(slept));
        gameTime_ += slept;
        last_ = t;
    }
    if (stopAfter_ && gameTime_ >= *stopAfter_) {
        return false;
    }
    if (beforeInput_) {
        beforeInput_();
    }
    if (!driver_.pollInput(app_.stage(), redraw_)) {
        return false;
    }
    if (const auto size = driver_.takeNewOutputSize()) {
        app_.resize(size->first, size->second);
        redraw_ = true;
        visit_ = app_.visit();
    }
    if (driver_.inBackground()) {
        if (!paused_) {
            paused_ = true;
            driver_.pause(true);
            // An app in the background may be ended at any moment without a word.
            app_.saveGame();
        }
        driver_.waitForInput(std::nullopt);
        return true;
    }
    if (paused_) {
        paused_ = false;
        driver_.pause(false);
        last_ = driver_.now();  // the time away does not count
        redraw_ = true;
    }
    stage::Stage& s = app_.stage();
    if (s.soundAudible() != soundAudible_) {
        soundAudible_ = s.soundAudible();
        redraw_ = true;
    }
    const auto wake = s.nextWake();
    // A screen asked for between frames (by the browser's Back) is due at once.
    const bool due = (wake && *wake <= s.now() + 1e-9) || s.requestedScreen().has_value();
    if (!redraw_ && !due && !s.tapsPending()) {
        std::optional<double> until = wake ? std::optional<double>(*wake - s.now()) : std::nullopt;
        if (stopAfter_) {
            until = std::min(until.value_or(*stopAfter_), *stopAfter_ - gameTime_);
        }
        driver_.waitForInput(until);
        ++counts_.waits;
        waiting_ = true;
        waitLimit_ = until;
        return true;
    }
    const double t = driver_.now();
    const float dt = static_cast<float>(std::clamp(t - last_, 0.0, kLongestFrame));
    last_ = t;
    app_.frame(dt, [&](const stage::Stage& drawn) { driver_.present(drawn); });
    gameTime_ += dt;
    ++counts_.frames;
    // A new screen has not been drawn yet.
    redraw_ = app_.visit() != visit_;
    visit_ = app_.visit();
    return true;
}

FrameLoopCounts runFrameLoop(App& app, stage::FrameDriver& driver, std::optional<double> stopAfter,
                             const std::function<void()>& beforeInput) {
    FrameLoop loop(app, driver, stopAfter, beforeInput);
    while (loop.step()) {
    }
    return loop.counts();
}
