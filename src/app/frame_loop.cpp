#include "app/frame_loop.h"

#include <algorithm>

#include "app/app.h"
#include "stage/frame_driver.h"
#include "stage/stage.h"

namespace {
// A stall (a dragged window, a debugger) must not fling the cards across the table.
constexpr double kLongestFrame = 0.25;
}  // namespace

FrameLoopCounts runFrameLoop(App& app, stage::FrameDriver& driver, std::optional<double> stopAfter,
                             const std::function<void()>& beforeInput) {
    FrameLoopCounts counts;
    double gameTime = 0;
    double last = driver.now();
    bool redraw = true;
    bool paused = false;
    long visit = app.visit();
    while (!stopAfter || gameTime < *stopAfter) {
        if (beforeInput) {
            beforeInput();
        }
        if (!driver.pollInput(app.stage(), redraw)) {
            break;
        }
        if (const auto size = driver.takeNewOutputSize()) {
            app.resize(size->first, size->second);
            redraw = true;
            visit = app.visit();
        }
        if (driver.inBackground()) {
            if (!paused) {
                paused = true;
                driver.pause(true);
                // An app in the background may be ended at any moment without a word.
                app.saveGame();
            }
            driver.waitForInput(std::nullopt);
            continue;
        }
        if (paused) {
            paused = false;
            driver.pause(false);
            last = driver.now();  // the time away does not count
            redraw = true;
        }
        stage::Stage& s = app.stage();
        const auto wake = s.nextWake();
        const bool due = wake && *wake <= s.now() + 1e-9;
        if (!redraw && !due && !s.tapsPending()) {
            std::optional<double> until =
                wake ? std::optional<double>(*wake - s.now()) : std::nullopt;
            if (stopAfter) {
                until = std::min(until.value_or(*stopAfter), *stopAfter - gameTime);
            }
            driver.waitForInput(until);
            ++counts.waits;
            const double t = driver.now();
            // The time slept passes on the game clock, up to the wake-up it waited for.
            const double slept = std::max(0.0, until ? std::min(t - last, *until) : t - last);
            s.advanceIdle(1, static_cast<float>(slept));
            gameTime += slept;
            last = t;
            continue;
        }
        const double t = driver.now();
        const float dt = static_cast<float>(std::clamp(t - last, 0.0, kLongestFrame));
        last = t;
        app.frame(dt, [&](const stage::Stage& drawn) { driver.present(drawn); });
        gameTime += dt;
        ++counts.frames;
        // A new screen has not been drawn yet.
        redraw = app.visit() != visit;
        visit = app.visit();
    }
    return counts;
}
