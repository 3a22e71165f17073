#pragma once
// The finger-count spread: two fingers pressed on the piece and spread apart grow its scale
// toward the target; once past the switch value it finishes growing on its own.
#include "levels/mechanics/FingerCount.h"
#include "levels/mechanics/GrowThenFinish.h"
#include "levels/mechanics/PinchGesture.h"

namespace eng {
class World;
}  // namespace eng

namespace trickery::mechanics {

class SpreadToGrow {
  public:
    /// A spread of `spread` px grows the scale toward (target, target, 0) at `rate`.
    SpreadToGrow(float spread, float target, float rate, float switchValue)
        : pinch_(PinchTest::Spread, spread), grow_({target, target, 0}, rate, switchValue) {}

    FingerCount count;  ///< presses minus releases on the piece

    /// One frame of the gesture and the growth; whether the scale is at or past the switch.
    bool update(eng::World& world, eng::Object& piece);
    float sensitivity() const { return pinch_.measure.sensitivity; }
    bool atTarget(const eng::Object& piece, float epsilon) const {
        return grow_.atTarget(piece, epsilon);
    }

  private:
    PinchGesture pinch_;
    GrowThenFinish grow_;
};

}  // namespace trickery::mechanics
