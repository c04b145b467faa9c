#pragma once

#include <cstdint>

namespace rules {

// The table's rules, as a value a course is built with. Its default is the game as it has
// always been played here: a team past nine points wins, fifteen hands at most, a hand that all
// pass twice is dealt again by the same dealer, and the maker may play alone.
struct Variant {
    // What happens when every seat passes in both rounds.
    enum class AllPass : std::uint8_t {
        DealAgain,    // the same dealer deals again
        DealerNames,  // the dealer may not pass in the second round and must name a suit
    };

    int pointsToWin = 10;  // the first team with at least this many points wins
    int handCap = 15;      // the game ends after this many hands, 1 to kMaxHands
    AllPass allPass = AllPass::DealAgain;
    bool aloneAllowed = true;

    // The score sheet has a row for each hand a game can have.
    static constexpr int kMaxHands = 15;

    friend bool operator==(const Variant&, const Variant&) = default;
};

}  // namespace rules
