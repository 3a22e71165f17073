#pragma once
// Grow-then-finish: the gesture glides the object's local scale toward a target; once the
// scale's x has reached the switch value the object finishes the glide on its own.
#include "engine/math.h"
#include "engine/object.h"

namespace trickery::mechanics {

class GrowThenFinish {
  public:
    /// The target's z is always 0.
    GrowThenFinish(eng::Vec3 target, float k, float switchValue)
        : target_{target.x, target.y, 0}, k_(k), switchValue_(switchValue) {}

    /// One frame: a glide step when the gesture holds, then one more once the switch value is
    /// reached. Returns whether the scale's x is at or past the switch value.
    bool update(eng::Object& self, float dt, bool gestureHolds);
    bool switched(const eng::Object& self) const { return self.localScale().x >= switchValue_; }
    /// The scale's x and y lie within `epsilon` (plane distance) of the target's.
    bool atTarget(const eng::Object& self, float epsilon) const;
    eng::Vec3 target() const { return target_; }

  private:
    void step(eng::Object& self, float dt) const;
    eng::Vec3 target_;
    float k_;
    float switchValue_;
};

}  // namespace trickery::mechanics
