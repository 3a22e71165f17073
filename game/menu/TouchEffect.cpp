/*
 * Counts down and destroys its object, testing before subtracting, so removal comes one update
 * after the limit is crossed.
 */
#include "menu/TouchEffect.h"

#include "engine/registry.h"
#include "engine/world.h"

namespace trickery {

ENG_COMPONENT(TouchEffect) {
    t.field("time", &TouchEffect::time);
}

void TouchEffect::update() {
    if (time < 0.4f) world().destroy(&object());
    time -= world().time().deltaTime;
}

}  // namespace trickery
