/*
 * Feeds the two-finger spread into the growth, which is updated even without a spread so that it
 * can finish alone.
 */
#include "levels/mechanics/SpreadToGrow.h"

#include "engine/world.h"

namespace trickery::mechanics {

bool SpreadToGrow::update(eng::World& world, eng::Object& piece) {
    bool spread = pinch_.updateByCount(world.input(), count.value == 2);
    return grow_.update(piece, world.time().deltaTime, spread);
}

}  // namespace trickery::mechanics
