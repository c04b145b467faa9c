#pragma once

#include <array>
#include <functional>
#include <optional>

#include "stage/geometry.h"

class App;
class GameManager;
namespace stage {
class StageObject;
}

// A player for seat 1 that needs no screen, for the simulator and --autoplay. It acts only
// through the handlers that the table's buttons and card taps call, and when the table waits
// for the user:
// - first round: orders up with two or more cards of the turned card's suit;
// - second round: names the first suit, in the order hearts, diamonds, spades, clubs, of which
//   it holds two or more, other than the turned-down suit; otherwise passes;
// - as dealer: gives up its lowest card not of the trump suit (its lowest card when all are);
// - plays alone with the jack of trump, the other jack of trump's colour and the ace of trump;
// - plays a legal card chosen by the game's seeded generator;
// - declines the advertisement offer, taps on after each hand and, at the menu, plays again.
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

    // The dialogs it answers, found once per table: it looks at them every frame.
    enum Dialog { Ad, HandOver, NoTrump, OrderUp, NameSuit, Alone, kDialogs };
    bool shown(Dialog d) const;
    GameManager* table_ = nullptr;
    long visit_ = 0;
    std::array<const stage::StageObject*, kDialogs> dialogs_{};
};
