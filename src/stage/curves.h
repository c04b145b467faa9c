#pragma once

#include <vector>

#include "stage/geometry.h"

namespace stage {

// A value that follows straight lines between keys over a normalised time, such as the share
// of a particle's life that has passed. Before the first key and after the last it holds
// their values.
class Curve {
  public:
    struct Key {
        float time;
        float value;
    };

    explicit Curve(float value = 1);
    // The keys may come in any order; two keys at one time make a step. Throws
    // std::invalid_argument when there is none.
    explicit Curve(std::vector<Key> keys);

    float evaluate(float t) const;

  private:
    std::vector<Key> keys_;  // by time
};

// A colour that blends channel by channel between keys over a normalised time, held at the
// ends like a Curve; `alpha` then multiplies the blended colour's own alpha.
class Gradient {
  public:
    struct Key {
        float time;
        Color color;
    };

    explicit Gradient(Color color = {});
    // Throws std::invalid_argument when there is no colour key.
    explicit Gradient(std::vector<Key> colors, Curve alpha = Curve(1));

    Color evaluate(float t) const;

  private:
    std::vector<Key> colors_;  // by time
    Curve alpha_;
};

}  // namespace stage
