/*
 * Turns two touches into one signed number, measured against start points that persist between
 * frames until reset().
 */
#include "levels/mechanics/PinchMeasure.h"

namespace trickery::mechanics {

float PinchMeasure::measure(const eng::Input& input) {
    const auto& touches = input.touches();
    eng::Vec2 p0 = touches[0].position;
    eng::Vec2 p1 = touches[1].position;
    if (!measuring()) {
        f0start = p0;
        f1start = p1;
    }
    // With starts 300 px apart and touches now 200 px apart this gives 100; on the capturing frame
    // it gives 0.
    sensitivity = (f1start - f0start).length() - (p0 - p1).length();
    return sensitivity;
}

}  // namespace trickery::mechanics
