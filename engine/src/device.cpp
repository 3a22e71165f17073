/*
 * Draws random values from min up to max, returning min when the range is empty or reversed.
 */
#include "engine/device.h"

namespace eng {

int Random::range(int min, int max) {
    if (max <= min) return min;
    // uniform_int_distribution includes both ends, so max - 1 makes range(0, 3) give 0, 1 or 2.
    return std::uniform_int_distribution<int>(min, max - 1)(engine_);
}

float Random::range(float min, float max) {
    if (max <= min) return min;
    return std::uniform_real_distribution<float>(min, max)(engine_);
}

}  // namespace eng
