#pragma once

#include <optional>
#include <utility>

namespace stage {

class Stage;

// What a frame loop needs from a window: a clock, input, waiting for input, and presenting.
class FrameDriver {
  public:
    virtual ~FrameDriver() = default;
    // Seconds on a steady clock.
    virtual double now() = 0;
    // Hands the input that arrived to the stage. False once the user asked to quit; `redraw`
    // is set when the picture must be drawn again (the window was exposed, say).
    virtual bool pollInput(Stage& stage, bool& redraw) = 0;
    // The app is in the background (minimized, hidden): nothing runs.
    virtual bool inBackground() const = 0;
    // Sleeps until input arrives, or at most `seconds` when given.
    virtual void waitForInput(std::optional<double> seconds) = 0;
    virtual void present(const Stage& stage) = 0;
    // Game time stops or resumes (sounds pause with it).
    virtual void pause(bool paused) = 0;
    // The output's new width and height in pixels once, when it changed size since the last
    // call (a window resized or turned); nothing otherwise.
    virtual std::optional<std::pair<int, int>> takeNewOutputSize() { return std::nullopt; }
};

}  // namespace stage
