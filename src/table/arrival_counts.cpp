/*
 * Counts a glide's frames by repeated float addition, remembering up to 16 steps.
 */
#include "table/arrival_counts.h"

// The step must be above 0 for the loop to end; 0.25 from 0 gives 4.
int ArrivalCounts::count(float t, float step) {
    int frames = 0;
    do {
        t += step;
        ++frames;
    } while (t < 1);
    return frames;
}

int ArrivalCounts::fromStart(float step) {
    for (std::size_t i = 0; i < size_; ++i) {
        if (known_[i].step == step) {
            return known_[i].frames;
        }
    }
    const int frames = count(0, step);
    if (size_ < known_.size()) {
        known_[size_++] = {step, frames};
    }
    return frames;
}
