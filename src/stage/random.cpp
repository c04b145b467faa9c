#include "stage/random.h"

namespace stage {

int Random::range(int min, int max) {
    if (max <= min) {
        return min;
    }
    const std::uint32_t span = static_cast<std::uint32_t>(max) - static_cast<std::uint32_t>(min);
    // Draws past the largest multiple of span are redrawn, so every value is equally likely.
    // A shuffle asks for the same span again and again, so its limit is kept.
    if (span != limitSpan_) {
        limitSpan_ = span;
        limit_ = UINT32_MAX - UINT32_MAX % span;
    }
    std::uint32_t r = 0;
    do {
        r = next();
    } while (r >= limit_);
    return min + static_cast<int>(r % span);
}

float Random::range(float min, float max) {
    const double unit = static_cast<double>(next()) / 4294967295.0;
    return static_cast<float>(min + (max - min) * unit);
}

}  // namespace stage
