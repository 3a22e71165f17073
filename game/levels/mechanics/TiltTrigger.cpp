/*
 * Compares the raw accelerometer reading with two strict limits and reports when both hold.
 */
#include "levels/mechanics/TiltTrigger.h"

#include "engine/world.h"

namespace trickery::mechanics {

bool TiltTrigger::update(eng::World& world) {
    eng::Vec3 a = world.input().acceleration();
    if (!(a.y > minY_ && a.x < maxX_)) return false;
    // The latch is set only after the tilt test has passed, so untipped frames do not use it up.
    if (once_) {
        if (isFinish) return false;
        isFinish = true;
    }
    world.info(logLine_);
    return true;
}

}  // namespace trickery::mechanics
