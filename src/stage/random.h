#pragma once

#include <cstdint>

#include "stage/twister.h"

namespace stage {

// The game's random numbers. The engine's output is the C++ standard's std::mt19937 and the
// bounded draw is ours, so a seed deals the same cards with every compiler and standard library.
class Random {
  public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}

    // A whole number in [min, max), each equally likely. An empty range gives min. Inline, and
    // with the remainder taken by a multiplication, since a shuffle asks it some 90 times.
    int range(int min, int max) {
        if (max <= min) {
            return min;
        }
        const std::uint32_t span =
            static_cast<std::uint32_t>(max) - static_cast<std::uint32_t>(min);
        // Draws past the largest multiple of span are redrawn, so every value is equally
        // likely. A shuffle asks for the same span again and again, so its limit is kept.
        if (span != limitSpan_) {
            keepLimit(span);
        }
        std::uint32_t r = 0;
        do {
            r = next();
        } while (r >= limit_);
        return min + static_cast<int>(remainder(r));
    }
    // A float in [min, max].
    float range(float min, float max);

    // The engine's numbers taken since seeding: with the seed, the whole state of the stream,
    // which is how a saved game keeps it.
    std::uint64_t drawn() const { return drawn_; }
    // Passes over numbers up to `drawn` taken in all, as if they had been drawn.
    void skipTo(std::uint64_t drawn) {
        if (drawn > drawn_) {
            engine_.discard(drawn - drawn_);
            drawn_ = drawn;
        }
    }

  private:
    void keepLimit(std::uint32_t span) {
        limitSpan_ = span;
        limit_ = UINT32_MAX - UINT32_MAX % span;
        inverse_ = UINT64_MAX / span + 1;
    }
    // r % limitSpan_, exact for every 32-bit r and span (the fraction r / span kept in 64 bits,
    // times span, is the remainder in the high word).
    std::uint32_t remainder(std::uint32_t r) const {
        __extension__ using Wide = unsigned __int128;
        const std::uint64_t fraction = inverse_ * r;
        return static_cast<std::uint32_t>((static_cast<Wide>(fraction) * limitSpan_) >> 64U);
    }
    std::uint32_t next() {
        ++drawn_;
        return engine_();
    }

    Twister engine_;
    std::uint64_t drawn_ = 0;
    std::uint32_t limitSpan_ = 0;  // the span whose limit of fair draws is limit_
    std::uint32_t limit_ = 0;
    std::uint64_t inverse_ = 0;  // 2^64 / limitSpan_, rounded up
};

// The run's two streams of random numbers. The game's stream (the shuffle, the built-in
// player's choices) is seeded by --seed, so a game is its seed and the decisions made in it;
// the cosmetic stream (confetti) draws apart from it, so that how long an effect ran never
// changes the next deal.
struct RandomStreams {
    explicit RandomStreams(std::uint32_t runSeed)
        : seed(runSeed), game(runSeed), cosmetic(runSeed ^ 0x9e3779b9u) {}
    std::uint32_t seed;
    Random game;
    Random cosmetic;
};

}  // namespace stage
