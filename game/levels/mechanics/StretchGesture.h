#pragma once
// The one-finger stretch: how far touch 0 has travelled from where it was first seen, along one
// axis or in the plane. Fires once per guard; on success it switches the member's own box
// collider off so that the object takes no further presses.
#include "engine/input.h"
#include "engine/math.h"
#include "engine/object.h"

namespace trickery::mechanics {

enum class StretchAxis { X, Y, Plane };

class StretchGesture {
  public:
    StretchGesture(StretchAxis axis, float threshold, bool switchOffCollider = true)
        : axis_(axis), threshold_(threshold), switchOffCollider_(switchOffCollider) {}

    eng::Vec2 f0start;      ///< (0, 0): not captured
    float sensitivity = 0;  ///< the last distance travelled; 0 after a success

    /// The per-frame rule: evaluates while `fingerCount` is 1 and a touch exists, then resets
    /// the start point when no touch is left. True in the frame the distance passes the
    /// threshold with `guard` clear; `guard` is then set (it may be a static of the level).
    bool update(const eng::Input& input, int fingerCount, bool& guard, eng::Object& self);

    float travelled(eng::Vec2 p) const;

  private:
    bool evaluate(const eng::Input& input, bool& guard, eng::Object& self);
    StretchAxis axis_;
    float threshold_;
    bool switchOffCollider_;
};

}  // namespace trickery::mechanics
