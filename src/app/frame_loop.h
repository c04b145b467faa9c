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
// routine or an animation due; otherwise it sleeps until the next wake-up or the next input,
// and the game clock moves on by the time slept. In the background nothing runs and game time
// stands still. Ends when the user quits, or after `stopAfter` seconds of game time over all
// screens. `beforeInput`, when given, runs before the input of every turn of the loop.
FrameLoopCounts runFrameLoop(App& app, stage::FrameDriver& driver,
                             std::optional<double> stopAfter = std::nullopt,
                             const std::function<void()>& beforeInput = {});
