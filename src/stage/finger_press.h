#pragma once

#include <cstdint>
#include <optional>

#include "stage/geometry.h"

namespace stage {

class Stage;

// A finger, or the mouse's button, from the moment it goes down until it comes up, as a window
// hands it to the stage. A button acts when it is let go inside it, as on a touch screen, so
// that a drag begun on one (the settings' rows scrolled) presses nothing; whatever else takes
// taps takes its tap as the finger comes down, so that a card is played at once. A press that
// travels further than a finger's slop is a drag, and presses nothing. Each press queues at
// most one tap (Stage::queueTap), journaled and replayed as any tap.
class FingerPress {
  public:
    void down(Stage& stage, Vec2 point);
    void move(Vec2 point);
    void up(Stage& stage, Vec2 point);

  private:
    struct Held {
        const Stage* stage;  // a screen switched since is another stage, whose objects differ
        std::uint64_t button;
        Vec2 at;
        float slop;
    };
    std::optional<Held> held_;
};

}  // namespace stage
