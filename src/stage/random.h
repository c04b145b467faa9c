#pragma once

#include <cstdint>
#include <random>

namespace stage {

// The game's random numbers. The engine's output is fixed by the C++ standard and the bounded
// draw is ours, so a seed deals the same cards with every compiler and standard library.
class Random {
  public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}

    // A whole number in [min, max), each equally likely. An empty range gives min.
    int range(int min, int max);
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
    std::uint32_t next() {
        ++drawn_;
        return static_cast<std::uint32_t>(engine_());
    }

    std::mt19937 engine_;
    std::uint64_t drawn_ = 0;
    std::uint32_t limitSpan_ = 0;  // the span whose limit of fair draws is limit_
    std::uint32_t limit_ = 0;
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
