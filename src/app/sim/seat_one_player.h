#pragma once

#include <functional>
#include <optional>

#include "app/sim/built_in_player.h"
#include "stage/geometry.h"

class App;
class GameManager;
namespace stage {
class StageObject;
}

// Seat 1 played without a screen, for the simulator and --autoplay: when the table waits for
// the user, it asks the built-in player's decisions (BuiltInPlayer) and carries them out only
// through the handlers that the table's buttons and card taps call. Around the game it declines
// the advertisement offer, taps on after each hand and, at the menu, plays again (a new game,
// though one is kept).
class SeatOnePlayer {
  public:
    // Takes at most one action, by calling the handler; true when it did.
    bool act(App& app);
    // Where a finger would tap for the player's next action, when it has one: for a run that
    // plays through real input.
    std::optional<stage::Vec2> nextTap(App& app);

  private:
    // One action: the handler to call, and the object a tap would land on for it.
    struct Decision {
        std::function<void()> handler;
        const stage::StageObject* target;
    };
    std::optional<Decision> decide(App& app);

    long visit_ = 0;
    std::optional<BuiltInPlayer> player_;  // made for each table, on its random stream
};
