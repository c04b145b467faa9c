#pragma once

#include <array>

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
    // Takes at most one action; true when it did.
    bool act(App& app);

  private:
    // The dialogs it answers, found once per table: it looks at them every frame.
    enum Dialog { Ad, HandOver, NoTrump, OrderUp, NameSuit, Alone, kDialogs };
    bool shown(Dialog d) const;
    GameManager* table_ = nullptr;
    long visit_ = 0;
    std::array<const stage::StageObject*, kDialogs> dialogs_{};
};
