#pragma once

#include <array>
#include <cstdint>

namespace rules {

// Up to five choices judged over the same deals, one deal at a time. Every `kBlock` deals the
// choices clearly behind the leader are dropped, so that the deals still to come are spent on
// the choices still in doubt: a choice goes when the leader's gain over it, deal by deal, is
// more than two standard errors above nothing. The deals are the same for every choice, so
// the differences are measured pair by pair.
class CandidateRace {
  public:
    static constexpr int kMax = 5;
    static constexpr int kBlock = 10;

    explicit CandidateRace(int choices);

    bool running(int choice) const { return running_[static_cast<std::size_t>(choice)]; }
    int runners() const;
    // The gains of one deal, for the choices still running (the others' are ignored).
    void add(const std::array<int, kMax>& gains);
    // The leader: the highest total, the earliest choice on equal totals.
    int leader() const;

  private:
    void dropTheBeaten();

    int choices_;
    int deals_ = 0;
    std::array<bool, kMax> running_{};
    std::array<std::int64_t, kMax> total_{};
    // Sums over the deals of (gain of a - gain of b) squared, for each pair.
    std::array<std::array<std::int64_t, kMax>, kMax> squares_{};
};

}  // namespace rules
