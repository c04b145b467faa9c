#include "rules/game_odds.h"

#include <algorithm>

namespace rules {

namespace {
// The points one team scores in a hand: 1, 2 or 4, by how often each comes.
struct HandPoints {
    int points;
    double share;
};
constexpr std::array<HandPoints, 3> kHandPoints = {{{1, 0.55}, {2, 0.40}, {4, 0.05}}};
}  // namespace

GameOdds::GameOdds(int target) : target_(std::clamp(target, 1, kMaxTarget)) {
    // From the scores closest to the end back to 0 to 0: every hand adds points, so each
    // score's chance needs only scores with more points in all.
    auto at = [&](int us, int them) {
        if (us >= target_) {
            return 1.0;
        }
        if (them >= target_) {
            return 0.0;
        }
        return chance_[static_cast<std::size_t>(us)][static_cast<std::size_t>(them)];
    };
    for (int sum = 2 * target_ - 2; sum >= 0; --sum) {
        for (int us = std::max(0, sum - target_ + 1); us <= std::min(sum, target_ - 1); ++us) {
            const int them = sum - us;
            double chance = 0.0;
            for (const HandPoints& h : kHandPoints) {
                chance += h.share * 0.5 * (at(us + h.points, them) + at(us, them + h.points));
            }
            chance_[static_cast<std::size_t>(us)][static_cast<std::size_t>(them)] = chance;
        }
    }
}

double GameOdds::winChance(int us, int them) const {
    if (us >= target_ || them >= target_) {
        return us > them ? 1.0 : us < them ? 0.0 : 0.5;
    }
    return chance_[static_cast<std::size_t>(std::max(0, us))]
                  [static_cast<std::size_t>(std::max(0, them))];
}

}  // namespace rules
