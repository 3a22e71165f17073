#pragma once
// A pinch member's per-frame rule: its measurement, its condition on s and the two ways the
// gesture is armed (by the touch count with an arming flag, or by the finger count).
#include "engine/input.h"
#include "levels/mechanics/PinchMeasure.h"

namespace trickery::mechanics {

enum class PinchTest {
    Spread,   ///< s < -T: the fingers moved more than T px apart
    PinchIn,  ///< s > T: the fingers moved more than T px together
    Below,    ///< s < T: anything short of a pinch-in of T
    Held,     ///< no condition: two touches are enough
};

class PinchGesture {
  public:
    PinchGesture(PinchTest test, float threshold) : test_(test), threshold_(threshold) {}

    PinchMeasure measure;

    /// Hot-spot and second-touch members: one or no touch resets the start points, exactly two
    /// evaluate, three or more leave everything as it is. True when `armed` and the condition
    /// hold in this frame.
    bool updateByTouches(const eng::Input& input, bool armed);
    /// Finger-count members: evaluates while `countArmed` and two touches exist, then resets
    /// the start points when one or no touch is left.
    bool updateByCount(const eng::Input& input, bool countArmed);

    bool passes(float s) const;

  private:
    PinchTest test_;
    float threshold_;
};

}  // namespace trickery::mechanics
