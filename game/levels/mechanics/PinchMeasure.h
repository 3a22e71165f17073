#pragma once
// The two-finger measurement: how much the distance between touch 0 and touch 1 has shrunk
// since both were first seen. (0, 0) start points mean "not captured yet".
#include "engine/input.h"
#include "engine/math.h"

namespace trickery::mechanics {

class PinchMeasure {
  public:
    eng::Vec2 f0start;
    eng::Vec2 f1start;
    float sensitivity = 0;  ///< the last measured value

    /// Captures the start points when none are held, then returns and stores
    /// start distance - current distance. Needs at least two touches.
    float measure(const eng::Input& input);
    void reset() { f0start = f1start = {}; }
    bool measuring() const { return !(f0start == eng::Vec2{} && f1start == eng::Vec2{}); }
};

}  // namespace trickery::mechanics
