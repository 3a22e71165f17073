/*
 * Steps the pinch and copies its measure into sensitivity, whether or not the rule passes.
 */
#include "levels/HotSpotPinch.h"

#include "engine/world.h"

namespace trickery {

bool HotSpotPinch::pinchPasses() {
    bool passes = pinch_.updateByTouches(world().input(), spots_.armed());
    sensitivity = pinch_.measure.sensitivity;
    return passes;
}

}  // namespace trickery
