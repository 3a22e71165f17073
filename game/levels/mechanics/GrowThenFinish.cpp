/*
 * Glides a scale toward its target, first by gesture and then unaided.
 */
#include "levels/mechanics/GrowThenFinish.h"

#include "levels/mechanics/Glide.h"

namespace trickery::mechanics {

void GrowThenFinish::step(eng::Object& self, float dt) const {
    self.setLocalScale(glide(self.localScale(), target_, k_, dt));
}

bool GrowThenFinish::update(eng::Object& self, float dt, bool gestureHolds) {
    if (gestureHolds) step(self, dt);
    // Tested after the gesture's step, so a frame can take two: at k * dt = 0.1 they cover 1 - 0.9
    // * 0.9 = 0.19.
    if (!switched(self)) return false;
    step(self, dt);
    return true;
}

bool GrowThenFinish::atTarget(const eng::Object& self, float epsilon) const {
    return (self.localScale().xy() - target_.xy()).length() < epsilon;
}

}  // namespace trickery::mechanics
