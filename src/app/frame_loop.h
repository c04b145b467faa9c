#pragma once

#include <functional>
#include <optional>

namespace stage {
class FrameDriver;
}
class App;

struct FrameLoopCounts {
    long frames = 0;  // frames run and presented
    long waits = 0;   // sleeps until the next wake-up or input
};

// The frame loop of a windowed run. A frame runs only when something can change: a tap, a
// routine or an animation due; otherwise it waits until the next wake-up or the next input,
// and the game clock moves on by the time waited. In the background nothing runs and game time
// stands still. Ends when the user quits, or after `stopAfter` seconds of game time over all
// screens. `beforeInput`, when given, runs before the input of every turn of the loop.
//
// The loop is one step at a time, so that either a loop of our own drives it (the desktop,
// where the driver's waits sleep) or the browser does, calling a step at each of its frames
// (where the driver's waits return at once and a step with nothing due does next to nothing).
class FrameLoop {
  public:
    FrameLoop(App& app, stage::FrameDriver& driver, std::optional<double> stopAfter = std::nullopt,
              std::function<void()> beforeInput = {});
    // One turn: input, then a frame, a wait or nothing. False once the loop has ended.
    bool step();
    const FrameLoopCounts& counts() const { return counts_; }

  private:
    App& app_;
    stage::FrameDriver& driver_;
    std::optional<double> stopAfter_;
    std::function<void()> beforeInput_;
    FrameLoopCounts counts_;
    double gameTime_ = 0;
    double last_;
    bool redraw_ = true;
    // Whether sound could be heard as of the last frame: the screens show it, so a change (an
    // audio device that opened, or failed to, after the first frame) is drawn at once.
    bool soundAudible_;
    bool paused_ = false;
    long visit_;
    // The last step ended in a wait, of at most waitLimit_ seconds when given.
    bool waiting_ = false;
    std::optional<double> waitLimit_;
};

// Runs the loop to its end on this thread.
FrameLoopCounts runFrameLoop(App& app, stage::FrameDriver& driver,
                             std::optional<double> stopAfter = std::nullopt,
                             const std::function<void()>& beforeInput = {});
