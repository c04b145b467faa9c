#pragma once

#include <cstdint>

#include "rules/seat_decisions.h"

namespace rules {

// The random numbers of one decision, seeded by the position itself: the same view and the
// same question always draw the same numbers, and the game's own stream is never touched, so
// that a game stays its seed plus its decisions.
class PositionStream {
  public:
    explicit PositionStream(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        // SplitMix64: tiny, fast, and good enough to shuffle two dozen cards.
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // A number 0 .. n - 1, for n >= 1.
    int below(int n) {
        return static_cast<int>(((next() >> 32) * static_cast<std::uint64_t>(n)) >> 32);
    }

  private:
    std::uint64_t state_;
};

// What a seat is asked, as part of the seed: a view may be asked more than one question.
enum class Question : std::uint8_t { OrderUp, NameSuit, GiveUp, GoAlone, Play };

// A hash of everything the view says (the seat, its hand, the table's history, the score and
// the rules) and the question.
std::uint64_t positionSeed(const SeatView& view, Question question);

}  // namespace rules
