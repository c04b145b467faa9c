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

  private:
    std::mt19937 engine_;
};

}  // namespace stage
