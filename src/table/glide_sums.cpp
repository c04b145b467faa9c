#include "table/glide_sums.h"

GlideSums::Sums GlideSums::fromStart(float step) {
    for (const Kind& k : kinds_) {
        if (k.step == step) {
            return {k.sums.data(), static_cast<int>(k.sums.size())};
        }
    }
    std::vector<float> sums;
    float t = 0;
    do {
        t += step;
        sums.push_back(t);
    } while (t < 1);
    // A vector moved keeps its elements where they were, so what was handed out stays good.
    kinds_.push_back({step, std::move(sums)});
    const Kind& made = kinds_.back();
    return {made.sums.data(), static_cast<int>(made.sums.size())};
}
