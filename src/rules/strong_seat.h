#pragma once

#include <array>
#include <string>

#include "rules/card_set.h"
#include "rules/deal_solver.h"
#include "rules/game_odds.h"
#include "rules/position_stream.h"
#include "rules/seat_decisions.h"
#include "rules/seat_knowledge.h"

namespace rules {

// How many deals the Strong player looks at per decision.
struct StrongSamples {
    int play = 60;  // per card played (more did no better in whole games)
    int bid = 40;   // per trump decision, give-up and going alone
};

// The Strong computer player, for any seat. Every decision deals the cards it cannot see in
// ways consistent with what it knows, solves each deal with every card open, and takes what
// does best on average for its team: the points of the hand, weighed by what they are worth to
// the game at the score (GameOdds). The sample counts are fixed, so a
// decision's cost is bounded on any device; all its randomness comes from the position.
class StrongSeat : public SeatDecisions {
  public:
    explicit StrongSeat(StrongSamples samples = {});

    bool ordersUp(const SeatView& view) override;
    std::string namesSuit(const SeatView& view) override;
    int givesUp(const SeatView& view) override;
    bool goesAlone(const SeatView& view) override;
    int plays(const SeatView& view) override;

  private:
    // What a team gains from a hand, by the makers' tricks (0..5): how much its chance to win
    // the game grows (or shrinks) with the points, as the score stands.
    using Gains = std::array<int, 6>;
    Gains gainsFor(const SeatView& view, int myTeam, int maker, bool alone);

    // The makers' tricks as the score tells them apart (0 for two or fewer, 3 for three or
    // four, 5 for all) when every card is open; no more than `atMost` (one of those) is asked.
    int outcome(const PlayState& state, int atMost);
    // As outcome, with three tricks told from four: 0, 3, 4 or 5.
    int makersTricks(const PlayState& state);
    // The same for a whole hand from its deal: `hands` (card values) as the seats hold them
    // after any exchange.
    int handOutcome(std::array<CardSet, 4> hands, int dealer, int trump, int maker, bool alone,
                    int atMost);
    // What the maker's team gains, with the partner and alone.
    struct MakerGains {
        Gains withPartner{};
        Gains alone{};
    };
    MakerGains makerGains(const SeatView& view, int me);
    // Gains summed over the same deals for playing with the partner and alone.
    struct MakerTotals {
        long withPartner = 0;
        long alone = 0;
        long best(bool aloneAllowed) const {
            return aloneAllowed && alone > withPartner ? alone : withPartner;
        }
    };
    void addMakerGains(MakerTotals& totals, const std::array<CardSet, 4>& hands, int dealer,
                       int trump, int me, const MakerGains& gains, bool aloneAllowed);

    StrongSamples samples_;
    DealSolver solver_;
    GameOdds odds_{GameOdds::kMaxTarget};
};

}  // namespace rules
