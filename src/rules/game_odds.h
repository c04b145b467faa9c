#pragma once

#include <array>

namespace rules {

// How much a point is worth at a given score: the chance of winning the game from each score,
// for two even teams, first to `target` points. Each hand one team scores, 1 point more often
// than 2 and now and then 4, as hands between fair players go. The Strong player weighs a
// hand's outcomes by it, so that it plays for the game and not only for the hand: at 8 to 9
// a defence that stops two points is worth more than one that gains two.
class GameOdds {
  public:
    static constexpr int kMaxTarget = 10;

    explicit GameOdds(int target);
    int target() const { return target_; }
    // The chance that a team with `us` points wins against one with `them`.
    double winChance(int us, int them) const;

  private:
    int target_;
    std::array<std::array<double, kMaxTarget + 1>, kMaxTarget + 1> chance_{};
};

}  // namespace rules
