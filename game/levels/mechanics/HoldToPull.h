#pragma once
// Hold-to-pull: while the piece is held by a single finger it glides down to a fixed local
// height, whatever the finger does; released, it stops.
#include "engine/input.h"
#include "engine/object.h"

namespace trickery::mechanics {

class HoldToPull {
  public:
    explicit HoldToPull(float targetY = -452, float k = 10) : targetY_(targetY), k_(k) {}
    /// One frame; true when the piece took a step.
    bool update(const eng::Input& input, eng::Object& piece, bool armed, float dt) const;

  private:
    float targetY_;
    float k_;
};

}  // namespace trickery::mechanics
