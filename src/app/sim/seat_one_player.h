#pragma once

#include <functional>
#include <optional>

#include "app/sim/built_in_player.h"
#include "stage/geometry.h"
#include "table/user_question.h"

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
    // plays through real input. While the question it answers stays open it points at the same
    // object, so that a card that takes two taps (Tap twice to play, the dealer's give-up) gets
    // its second one rather than a new pick.
    std::optional<stage::Vec2> nextTap(App& app);

  private:
    // One action: the handler to call, and the object a tap would land on for it.
    struct Decision {
        std::function<void()> handler;
        const stage::StageObject* target;
    };
    std::optional<Decision> decide(App& app);

    // The question nextTap last answered at the table, and where it pointed for it.
    struct Pointed {
        long visit;
        std::size_t answersBefore;  // the table's answers when it was asked
        UserQuestion question;
        const stage::StageObject* target;
    };
    std::optional<Pointed> pointed_;

    long visit_ = 0;
    std::optional<BuiltInPlayer> player_;  // made for each table, on its random stream
};
