#pragma once

#include <array>
#include <string>

#include "rules/card_set.h"
#include "rules/deal_solver.h"
#include "rules/position_stream.h"
#include "rules/seat_decisions.h"
#include "rules/seat_knowledge.h"

namespace rules {

// How many deals the Strong player looks at per decision.
struct StrongSamples {
    int play = 100;  // per card played
    int bid = 20;    // per trump decision, give-up and going alone
};

// The Strong computer player, for any seat. Every decision deals the cards it cannot see in
// ways consistent with what it knows, solves each deal with every card open, and takes what
// does best on average for its team's points of the hand. The sample counts are fixed, so a
// decision's cost is bounded on any device; all its randomness comes from the position.
class StrongSeat : public SeatDecisions {
  public:
    explicit StrongSeat(StrongSamples samples = {});

    bool ordersUp(const SeatView& view) override;
    std::string namesSuit(const SeatView& view) override;
    int givesUp(const SeatView& view) override;
    bool goesAlone(const SeatView& view) override;
    int plays(const SeatView& view) override;

    // Positions searched since construction, for measuring.
    std::uint64_t nodes() const { return solver_.nodes(); }

  private:
    // A team's gain from a hand by the makers' tricks (0..5): its points less the others'.
    using Gains = std::array<int, 6>;
    Gains gainsFor(int myTeam, int maker, bool alone) const;

    // The makers' tricks as the score tells them apart (0 for two or fewer, 3 for three or
    // four, 5 for all) when every card is open.
    int outcome(const PlayState& state);
    // A whole hand from its deal: `hands` as the seats hold them after any exchange.
    int handGain(std::array<CardSet, 4> hands, int dealer, int trump, int maker, bool alone,
                 const Gains& gains);
    // What the maker's team gains, with the partner and alone.
    struct MakerGains {
        Gains withPartner{};
        Gains alone{};
    };
    MakerGains makerGains(int me) const;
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
};

}  // namespace rules
