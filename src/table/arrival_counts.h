#pragma once

#include <array>
#include <cstddef>

// How many frames a card's glide takes from its start, by its step per frame (the frame's time
// over the glide's): the steps add up in floats, frame by frame, until they reach 1. Counting
// is a chain of dependent additions, slow for what it is, and a table glides its cards in a few
// kinds of glide only, so each kind is counted once and then looked up.
class ArrivalCounts {
  public:
    // The frames of `step` each that take a sum from 0 to 1 or more.
    int fromStart(float step);
    // The same from `t` on, counted out.
    static int count(float t, float step);

  private:
    struct Known {
        float step;
        int frames;
    };
    std::array<Known, 16> known_{};
    std::size_t size_ = 0;
};
