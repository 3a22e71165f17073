#include "levels/Level36Helper.h"

#include "engine/physics.h"
#include "engine/world.h"
#include "levels/Level36.h"
#include "levels/LevelScript.h"

namespace trickery {

void Level36Helper::onTriggerStay(eng::Collider& other) {
    // The collider goes off with the first count, but the step may still report other zones.
    if (!other.compareTag(tags::Finish) || !Level36::IsFinish || settle_.isMove) return;
    --Level36::MainValue;
    settle_.zoneContact(object(), other.object());
}

void Level36Helper::update() {
    settle_.update(object(), target, world().time().deltaTime);
    drag_.update(world(), object(), isTouch);
}

ENG_COMPONENT(Level36Helper) {
    t.field("target", &Level36Helper::target).field("isTouch", &Level36Helper::isTouch);
}

}  // namespace trickery
