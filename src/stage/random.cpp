/*
 * Scales one engine draw linearly onto a float interval.
 */
#include "stage/random.h"

namespace stage {

float Random::range(float min, float max) {
    // The divisor is the largest 32-bit draw, so unit can reach 1.
    const double unit = static_cast<double>(next()) / 4294967295.0;
    return static_cast<float>(min + (max - min) * unit);
}

}  // namespace stage
