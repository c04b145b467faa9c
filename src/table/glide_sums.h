#pragma once

#include <cstddef>
#include <vector>

// Where a card's glide stands frame by frame: the sum of its step per frame (the frame's time
// over the glide's), added up in floats from 0 until it reaches 1. The additions form a chain
// of dependent float operations, slow for what they are, and a table glides its cards in a few
// kinds of glide only, so each kind's sums are made once and then read.
class GlideSums {
  public:
    // The sums after 1, 2, ... frames of `step` from 0, the last the first that reaches 1.
    struct Sums {
        const float* sums;  // kept as long as the table
        int frames;
    };
    Sums fromStart(float step);

  private:
    struct Kind {
        float step;
        std::vector<float> sums;
    };
    std::vector<Kind> kinds_;
};
